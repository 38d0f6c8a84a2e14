"""The coral sculptures of Atlantis: figures of light that hang in the water.

Each has an outline ("_A"), with a socket wherever a seed must go, and a finished figure ("_B")
whose lace follows the rings of coral that grow. Both are drawn over the play field, so they are
all line and no fill. The glow is a wider stroke, not a blur: that keeps these big files small.

Where the sockets and rings are comes from the file that the game grows the sculptures from; what
they look like is decided here.
"""

import tomllib
from math import atan2, cos, hypot, pi, sin, tau
from pathlib import Path
from typing import NamedTuple

from canvas import picture, polygon
from palette import GOLD, PINK, TEAL, VIOLET, WHITE

PLANS = Path(__file__).resolve().parents[3] / "assets" / "sculptures.toml"
SOCKET_RADIUS = 13
CORAL_INSET = 0.9  # a ray of coral settles a tenth of the way back towards the seed it grew from
MARGIN = 7
TONES = 8


class Ring(NamedTuple):
    """A ring of coral. With `scallops`, the finished figure trims it with so many arches."""

    x: float
    y: float
    radius: float
    scallops: int = 0
    hangs: bool = False  # a chain on its circle, which does not settle inwards

    def reach(self):
        return self.radius if self.hangs else self.radius * CORAL_INSET

    def at(self, angle, outwards=0.0):
        reach = self.reach() + outwards
        return self.x + reach * cos(angle), self.y + reach * sin(angle)


class Figure(NamedTuple):
    width: int
    height: int
    sockets: list  # (x, y) of every seed sensor
    links: list  # chains of socket indices, joined by the outline like a constellation
    petals: list  # (from, to, half width): the figure's own motif
    rings: list


def drawn_rings(plan):
    """The rings that the plan gives a lace, once each, where their corals come to rest."""
    rings = []
    for each in plan["sensors"] + plan.get("seeds", []):
        if "lace" not in each:
            continue
        hangs = each.get("sprout", False)
        y = each["y"] + each["radius"] if hangs else each["y"]
        ring = Ring(each["x"], y, each["radius"], each["lace"], hangs)
        if ring not in rings:
            rings.append(ring)
    return rings


def rosette(count, inner, outer, width, centre=(0, 0), turn=0.0):
    """Petals around a point; the first points up, unless turned by a fraction of their spacing."""

    def along(angle, reach):
        return centre[0] + reach * sin(angle), centre[1] - reach * cos(angle)

    angles = [(i + turn) * tau / count for i in range(count)]
    return [(along(angle, inner), along(angle, outer), width) for angle in angles]


def fan(root, tips, width):
    return [(root, tip, width) for tip in tips]


STAR_TIPS = [(-59, -78), (61, -76), (92, 35), (0, 99), (-92, 29)]

# The links, by the sockets' order in the plans, and the petals of each figure.
MOTIFS = {
    # A sea lily.
    "Geo1": (
        [(0, 1, 2, 0)],
        fan((0, -74), [(0, -158), (-40, -138), (40, -138)], 11)
        + fan((0, 92), [(0, 164), (-34, 148), (34, 148)], 9)
        + rosette(3, 0, 30, 8, (0, 20)),
    ),
    # An hourglass.
    "Geo2": (
        [(0, 3, 1, 2, 0)],
        rosette(4, 0, 40, 9) + rosette(8, 0, 33, 6, (0, -120))
        + fan((0, 88), [(0, 160), (-42, 142), (42, 142)], 10),
    ),
    # A sea star.
    "Geo3": (
        [(0, 1, 2, 3, 4, 0)],
        [((x * 0.4, y * 0.4), (x, y), 11) for x, y in STAR_TIPS] + rosette(5, 0, 19, 4, turn=0.5),
    ),
    # Two lilies on a chain.
    "Geo4": (
        [(2, 0, 3, 6, 4, 5, 3, 1, 2)],
        fan((0, -96), [(0, -212), (-52, -186), (52, -186)], 14)
        + fan((0, 96), [(0, 212), (-52, 186), (52, 186)], 14)
        + rosette(6, 0, 27, 5, (-172, 0)) + rosette(6, 0, 27, 5, (172, 0)),
    ),
    # A flower of six.
    "Geo5": (
        [(0, 5, 4, 1, 3, 2, 0), (0, 6, 1), (5, 6, 3), (4, 6, 2)],
        rosette(6, 92, 168, 15, turn=0.5),
    ),
    # A crown, mirrored in the water.
    "Geo6": (
        [(2, 3, 4, 5, 6, 7, 8, 9, 2), (9, 0, 3, 1, 5), (0, 7, 1)],
        rosette(4, 0, 24, 6, turn=0.5)
        + rosette(6, 0, 27, 5, (-196, 0)) + rosette(6, 0, 27, 5, (196, 0))
        + fan((0, -68), [(0, -164)], 13) + fan((0, 68), [(0, 164)], 13),
    ),
    # A compass rose.
    "Geo7": (
        [(5, 3, 8, 2, 6, 1, 7, 0, 5)],
        rosette(4, 114, 176, 11) + rosette(4, 140, 205, 12, turn=0.5),
    ),
}  # fmt: skip


def figures():
    """Each figure from the one plan that shows it alone."""
    with PLANS.open("rb") as file:
        plans = [plan for plan in tomllib.load(file)["sculptures"] if "copies" not in plan]
    for plan in plans:
        links, petals = MOTIFS[plan["pictures"]]
        sockets = [(each["x"], each["y"]) for each in plan["sensors"]]
        width, height = plan["size"]
        yield plan["pictures"], Figure(width, height, sockets, links, petals, drawn_rings(plan))


def line(points):
    return polygon(points).removesuffix("Z")


def disc(x, y, radius):
    return f"M{x - radius:.2f},{y:.2f}a{radius},{radius} 0 1 0 0,-.01Z"


def sparkle(x, y, size):
    return (
        f"M{x:.2f},{y - size:.2f}q0,{size} {size},{size}q{-size},0 {-size},{size}"
        f"q0,{-size} {-size},{-size}q{size},0 {size},{-size}Z"
    )


def petal(start, end, width):
    (ax, ay), (bx, by) = start, end
    x, y = ax + (bx - ax) * 0.6, ay + (by - ay) * 0.6
    across = atan2(by - ay, bx - ax) + pi / 2
    dx, dy = 2 * width * cos(across), 2 * width * sin(across)
    return (
        f"M{ax:.2f},{ay:.2f}Q{x + dx:.2f},{y + dy:.2f} {bx:.2f},{by:.2f}"
        f"Q{x - dx:.2f},{y - dy:.2f} {ax:.2f},{ay:.2f}Z"
    )


def fits(figure, point):
    return abs(point[0]) < figure.width / 2 - MARGIN and abs(point[1]) < figure.height / 2 - MARGIN


def clear_of_sockets(figure, point):
    return all(hypot(point[0] - x, point[1] - y) > SOCKET_RADIUS + 5 for x, y in figure.sockets)


def uncovered(figure, ring, point):
    """Lace shows only outside the other trimmed rings, so that crossings stay clean."""
    others = (other for other in figure.rings if other.scallops and other != ring)
    return all(
        hypot(point[0] - other.x, point[1] - other.y) > other.reach()
        for other in others
        if other.reach() < ring.reach() * 1.3
    )


def runs(points, keep):
    """The unbroken stretches of a line whose points are kept."""
    stretches = [[]]
    for point in points:
        if keep(point):
            stretches[-1].append(point)
        else:
            stretches.append([])
    return [stretch for stretch in stretches if len(stretch) > 2]


def ring_lines(figure, keep=lambda point: True):
    """Path data of the rings, and of pearls that end them where they would leave the picture."""
    lines, pearls = "", ""
    for ring in figure.rings:
        points = [ring.at(i * tau / 240) for i in range(241)]
        shown = runs(points, lambda point: fits(figure, point) and keep(point))
        lines += "".join(map(line, shown))
        for here, there in zip(points, points[1:]):
            if fits(figure, here) != fits(figure, there):
                pearls += disc(*(here if fits(figure, here) else there), 2.2)
    return lines, pearls


def lace(figure):
    """Path data of the arches that trim the rings, and of a pearl under each arch."""
    arches, pearls = "", ""
    for ring in (ring for ring in figure.rings if ring.scallops):
        step = tau / ring.scallops
        rise = min(8, ring.radius * step * 0.4)
        for middle in (i * step - pi / 2 for i in range(ring.scallops)):
            arch = [ring.at(middle + step * t / 12, rise * cos(t * pi / 12)) for t in range(-6, 7)]
            if all(fits(figure, point) and uncovered(figure, ring, point) for point in arch):
                arches += line(arch)
                pearls += disc(*ring.at(middle, -5), 1.3)
    return arches, pearls


def constellation(figure):
    """Path data of the straight links, which stop short of the sockets they join."""
    path = ""
    for chain in figure.links:
        for first, second in zip(chain, chain[1:]):
            (ax, ay), (bx, by) = figure.sockets[first], figure.sockets[second]
            gap = (SOCKET_RADIUS + 4) / hypot(bx - ax, by - ay)
            path += line([(ax + (bx - ax) * t, ay + (by - ay) * t) for t in (gap, 1 - gap)])
    return path


def stroke(canvas, path, colour, width, opacity=1.0):
    canvas.add(
        f'<path d="{path}" fill="none" stroke="{colour}" stroke-width="{width}" '
        f'opacity="{opacity}"/>'
    )


def shine(canvas, path, hue, width):
    """A line of light: a pale core in a halo of its hue."""
    stroke(canvas, path, hue.base, width + 3, 0.3)
    stroke(canvas, path, hue.light, width)


def socket(canvas, x, y):
    """A dark well in a golden ring: the boldest thing in the figure."""
    canvas.add(
        f'<circle cx="{x}" cy="{y}" r="{SOCKET_RADIUS + 4}" fill="none" stroke="{GOLD.base}" '
        'stroke-width="5" opacity=".35"/>'
        f'<circle cx="{x}" cy="{y}" r="{SOCKET_RADIUS}" fill="{VIOLET.outline}" opacity=".4"/>'
    )
    ring = disc(x, y, SOCKET_RADIUS)
    for colour, width in ((GOLD.outline, 5), (GOLD.base, 3.4), (WHITE, 1.2)):
        stroke(canvas, ring, colour, width)
    canvas.add(f'<path d="{sparkle(x, y, 6)}" fill="{GOLD.light}"/>')


def in_few_tones(canvas, draw, figure):
    """Rounds every colour and opacity to a few steps: much the same look in far fewer bytes."""
    steps = " ".join(f"{i / (TONES - 1):.3f}" for i in range(TONES))
    channels = "".join(f'<feFunc{c} type="discrete" tableValues="{steps}"/>' for c in "RGBA")
    body = f"<feComponentTransfer>{channels}</feComponentTransfer>"
    rounding = canvas.define("filter", body, 'color-interpolation-filters="sRGB"')
    canvas.add(f'<g filter="{rounding}">')
    draw(canvas, figure)
    canvas.add("</g>")


def outline(canvas, figure):
    rings, ends = ring_lines(figure, lambda point: clear_of_sockets(figure, point))
    petals = "".join(petal(*each) for each in figure.petals)
    stroke(canvas, rings + petals, TEAL.light, 1.3, 0.75)
    canvas.add(f'<path d="{petals}" fill="{TEAL.light}" opacity=".16"/>')
    canvas.add(f'<path d="{ends}" fill="{TEAL.light}"/>')
    shine(canvas, constellation(figure), GOLD, 1.6)
    for x, y in figure.sockets:
        socket(canvas, x, y)


def finished(canvas, figure):
    rings, ends = ring_lines(figure)
    arches, pearls = lace(figure)
    petals = "".join(petal(*each) for each in figure.petals)
    stroke(canvas, arches, GOLD.light, 1.1)
    shine(canvas, rings, GOLD, 1.7)
    canvas.add(f'<path d="{petals}" fill="{PINK.base}" opacity=".25"/>')
    shine(canvas, petals, PINK, 1.5)
    stars = "".join(sparkle(*tip, 7) for _, tip, width in figure.petals if width > 8)
    canvas.add(f'<path d="{ends + pearls + stars}" fill="{WHITE}"/>')


for stem, each in figures():
    picture(f"{stem}_A.png", each.width, each.height, outline, each)(in_few_tones)
    picture(f"{stem}_B.png", each.width, each.height, finished, each)(in_few_tones)
