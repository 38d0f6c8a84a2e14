"""The strokes that all the scenery is painted with."""

import math
from contextlib import contextmanager

from canvas import polygon
from palette import Hue

from .geometry import between


def mix(colour, other, amount):
    channels = zip(bytes.fromhex(colour[1:]), bytes.fromhex(other[1:]))
    return "#" + bytes(round(a + (b - a) * amount) for a, b in channels).hex()


def dimmed(hue, amount):
    """The hue as it looks further back, in the shade of what stands before it."""
    return Hue(*(mix(tone, darker, amount) for tone, darker in zip(hue, (*hue[1:], hue.outline))))


def fill(path, paint, opacity=1):
    return f'<path d="{path}" fill="{paint}" opacity="{opacity:.2f}"/>'


def stroke(path, paint, width, opacity=1):
    return (
        f'<path d="{path}" fill="none" stroke="{paint}" stroke-width="{width:.2f}" '
        f'opacity="{opacity:.2f}"/>'
    )


def line(points):
    return polygon(points)[:-1]


def oval(middle, rx, ry=None, turn=0):
    """Path data of an ellipse, or of a circle."""
    dx, dy = rx * math.cos(math.radians(turn)), rx * math.sin(math.radians(turn))
    half = f"a{rx:.2f},{ry or rx:.2f} {turn:.1f} 0 1"
    return (
        f"M{middle[0] - dx:.2f},{middle[1] - dy:.2f}"
        f"{half} {2 * dx:.2f},{2 * dy:.2f}{half} {-2 * dx:.2f},{-2 * dy:.2f}Z"
    )


def box(left, top, right, bottom):
    return [(left, top), (right, top), (right, bottom), (left, bottom)]


def rounded(outline, radius):
    """Path data of a polygon with its corners worn round."""
    pieces = []
    for i, corner in enumerate(outline):
        (ax, ay), (bx, by) = (
            between(corner, other, min(0.5, radius / math.dist(corner, other)))
            for other in (outline[i - 1], outline[(i + 1) % len(outline)])
        )
        pieces.append(f"{ax:.2f},{ay:.2f}Q{corner[0]:.2f},{corner[1]:.2f} {bx:.2f},{by:.2f}")
    return "M" + "L".join(pieces) + "Z"


@contextmanager
def group(canvas, **attributes):
    """Whatever is drawn within shares these SVG attributes."""
    pairs = " ".join(f'{name.replace("_", "-")}="{value}"' for name, value in attributes.items())
    canvas.add(f"<g {pairs}>")
    yield
    canvas.add("</g>")


def edge_band(canvas, path, dx, dy, colour, opacity):
    """Paints the rim that the shape leaves uncovered when it is moved by (dx, dy)."""
    surroundings = polygon(box(-999, -999, 999, 999))
    with group(canvas, fill_rule="evenodd", transform=f"translate({dx} {dy})"):
        canvas.add(fill(surroundings + path, colour, opacity))


@contextmanager
def body(canvas, path, hue, depth=2, outline=1.2, paint=None):
    """A lit, outlined solid. What is drawn within lies on its surface, under its shading."""
    canvas.add(fill(path, paint or canvas.lit(hue)))
    with group(canvas, clip_path=canvas.clip(path)):
        yield
        edge_band(canvas, path, -0.7 * depth, -depth, mix(hue.shade, hue.outline, 0.4), 0.45)
        edge_band(canvas, path, 0.5 * depth, 0.75 * depth, hue.light, 0.7)
    canvas.add(stroke(path, hue.outline, outline))


def plain_body(canvas, path, hue, depth=2, outline=1.2, paint=None):
    with body(canvas, path, hue, depth, outline, paint):
        pass


def limbs(canvas, branches, hue, paint=None, outline=1.1):
    """Round (spine, width) branches that merge into one lit, outlined growth."""
    coats = (
        (hue.outline, 1, 2 * outline, 0, 1),
        (hue.shade, 1, 0, 0, 1),
        (paint or hue.base, 0.72, 0, 0.11, 1),
        (hue.light, 0.22, 0, 0.2, 0.7),
    )
    for colour, share, extra, lift, opacity in coats:
        with group(canvas, opacity=opacity):
            for spine, width in branches:
                raised = [(x - width * lift, y - width * lift * 0.7) for x, y in spine]
                canvas.add(stroke(line(raised), colour, width * share + extra))


def pit(canvas, middle, radius, hue, opacity=0.6):
    """A small hollow, whose lower lip catches the light."""
    lip = middle[0] + radius * 0.2, middle[1] + radius * 0.4
    canvas.add(
        fill(oval(lip, radius, radius * 0.8), hue.light, opacity),
        fill(oval(middle, radius, radius * 0.8), mix(hue.shade, hue.outline, 0.35), opacity),
    )


def groove(canvas, path, hue, width=1, opacity=0.6):
    """A cut or crack, with a lit lower edge."""
    with group(canvas, transform=f"translate({width * 0.6} {width * 0.8})"):
        canvas.add(stroke(path, hue.light, width, opacity))
    canvas.add(stroke(path, hue.outline, width, opacity))
