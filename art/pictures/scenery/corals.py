"""Nine species of coral, each alive and bleached. All grow up from the foot of the picture."""

from random import Random

from canvas import picture, polygon, smooth
from palette import GOLD, LIME, ORANGE, RED, ROSE, SKY, TEAL, VIOLET, WHITE, Hue

from .brush import body, dimmed, fill, group, limbs, line, mix, oval, plain_body, rounded, stroke
from .geometry import ahead, arc, between, centre, corners, eased, forks, heading, inset
from .geometry import inside, ribbon, rim, scatter, shifted, steps, wave

ORCHID = Hue("#ffb8f4", "#e650d2", "#ab2aa8", "#58125f")
BLEACHED = Hue("#eeede6", "#c9c8c2", "#94959a", "#484a55")


def towards_tips(canvas, root, radius, hue):
    """A paint that pales with the distance from the root, as young growth does."""
    stops = [(0.1, mix(hue.base, hue.shade, 0.6)), (0.55, hue.base), (1, hue.light)]
    return canvas.radial(stops, root, radius, "userSpaceOnUse")


def foot(canvas, middle, half_width, hue):
    """The knobbly crust by which a coral holds on."""
    shape = corners("-1,2 -0.8,-2.5 -0.4,-4 0,-6 0.45,-4 0.8,-2.5 1,2 0.4,4 -0.4,4")
    path = smooth([(middle[0] + x * half_width, middle[1] + y) for x, y in shape])
    plain_body(canvas, path, dimmed(hue, 0.4), 1.5)


def meanders(outline, spacing, rng):
    """Winding paths over a honeycomb of points, which fill the outline and never cross."""

    def place(cell):
        return (cell[0] + cell[1] / 2) * spacing, cell[1] * spacing * 0.87

    cells = [(i, j) for i in range(-12, 13) for j in range(-8, 9)]
    free = [cell for cell in cells if inside(outline, place(cell))]
    rng.shuffle(free)
    around = ((1, 0), (0, 1), (-1, 1), (-1, 0), (0, -1), (1, -1))
    while free:
        walk, facing = [free.pop()], rng.randrange(6)
        while len(walk) < 14:
            turns = rng.sample((-1, 1, 0), 3) + [-2, 2]
            ways = [(facing + turn) % 6 for turn in turns]
            onward = {w: (walk[-1][0] + around[w][0], walk[-1][1] + around[w][1]) for w in ways}
            facing = next((way for way in ways if onward[way] in free), None)
            if facing is None:
                break
            free.remove(onward[facing])
            walk.append(onward[facing])
        yield [place(cell) for cell in walk]


def brain(canvas, hue, rng):
    dome = corners("-42,8 -34,-13 -14,-29 7,-29 25,-22 38,-8 43,9 27,22 -1,27 -27,21")

    def folded(x, y):
        """Bends the honeycomb's straight rows, and crowds them towards the edge of the dome."""
        squeeze = 1.12 - 0.24 * ((x / 50) ** 2 + (y / 38) ** 2)
        return (x + 2.2 * wave(y / 27, 1, x / 60)) * squeeze, (y + 2.4 * wave(x / 31, 1)) * squeeze

    walks = [[folded(*point) for point in walk] for walk in meanders(inset(dome, -12), 7, rng)]
    ridges = "".join(line(eased(eased(walk))) for walk in walks)
    lit = [(0, hue.light), (0.4, hue.base), (1, hue.shade)]
    foot(canvas, (-1, 27), 16, hue)
    with body(canvas, smooth(dome), hue, 3, 1.4, mix(hue.shade, hue.outline, 0.4)):
        canvas.add(stroke(ridges, canvas.radial(lit, (-14, -18), 62, "userSpaceOnUse"), 4.7))
        with group(canvas, transform="translate(-0.6 -0.8)"):
            canvas.add(stroke(ridges, hue.light, 1.2, 0.7))


def staghorn(canvas, hue, rng):
    root = (6, 33)
    thickets = (
        (0.6, "-22,-19 -11,-25 -1,-19 3,-29 13,-34 20,-22 27,-33"),
        (0.3, "-38,22 -43,8 -43,-9 -32,-16 37,-30 43,-16 49,0 41,23"),
        (0, "-33,2 -20,-7 -8,-9 7,-13 19,-6 31,-12 38,7"),
    )
    for shade, text in thickets:
        tone, tips = dimmed(hue, shade), corners(text)
        branches = [(spine, 4.8 + n**0.7) for spine, n in forks(root, tips, 0.46)]
        limbs(canvas, branches, tone, towards_tips(canvas, root, 90, tone))
        for tip in tips:
            canvas.add(fill(oval(tip, 2.4), mix(tone.light, WHITE, 0.35)))
    foot(canvas, (6, 35), 14, hue)


def pipe(canvas, base, mouth, radius, hue):
    spine = arc(base, (mouth[0] * 0.75 + base[0] * 0.25, base[1] * 0.7 + mouth[1] * 0.3), mouth)

    def girth(t):
        return radius * (0.5 + 0.5 * t**0.7)

    path = rounded(ribbon(spine, girth), 3)
    paint = canvas.linear([(0, mix(hue.base, hue.light, 0.3)), (0.4, hue.base), (1, hue.shade)])
    with body(canvas, path, hue, 2.6, paint=paint):
        for i in (5, 8, 11):
            turn = heading(spine[i], spine[i + 1])
            ring = arc(
                ahead(spine[i], turn - 90, radius),
                ahead(spine[i], turn, -4),
                ahead(spine[i], turn + 90, radius),
            )
            canvas.add(stroke(line(ring), hue.light, 0.9, 0.45))
    turn = heading(spine[-2], mouth)
    lip = oval(mouth, radius + 1, radius * 0.58, turn)
    canvas.add(fill(lip, hue.light), stroke(lip, hue.outline, 1.1))
    throat = canvas.linear([(0.2, hue.outline), (1, hue.shade)])
    canvas.add(fill(oval(mouth, radius - 1.6, radius * 0.3, turn), throat))


def organ_pipes(canvas, hue, rng):
    rows = (
        (0.8, "-33,-17 -18,-33 14,-29 36,-32 42,-6"),
        (0.35, "-40,-3 -2,-31 26,-17 40,12"),
        (0, "-18,-11 8,-7 -29,15 26,14"),
        (0, "-8,16 9,22"),
    )
    for shade, mouths in rows:
        for mouth in corners(mouths):
            base = (-4 + mouth[0] * 0.35, 39)
            pipe(canvas, base, mouth, rng.uniform(7, 8.4), dimmed(hue, shade))
    foot(canvas, (-3, 40), 23, hue)


def plate(canvas, root, middle, half_width, tilt, hue, rng):
    phase = rng.random()
    edge = []
    for t in steps(0, 1, 49)[:-1]:
        x, y = ahead((0, 0), 360 * t, 1 + 0.07 * wave(t, 9, phase))
        edge.append((middle[0] + x * half_width, middle[1] + y * half_width * 0.36 + x * tilt))
    left, right = edge[35], edge[13]
    stem = arc(left, (root[0] - 3, middle[1] + 12), (root[0] - 5, root[1]))
    stem += arc((root[0] + 5, root[1]), (root[0] + 3, middle[1] + 12), right)
    plain_body(canvas, rounded(stem, 1), dimmed(hue, 0.9), 1.5)
    plain_body(canvas, smooth(shifted(edge, 0, 2.4)), dimmed(hue, 0.6), 0.5)
    paint = canvas.radial([(0, hue.shade), (0.6, hue.base), (1, mix(hue.base, hue.light, 0.6))])
    with body(canvas, smooth(edge), hue, 0.8, 1.1, paint):
        for point in edge[::2]:
            rib = [between(middle, point, 0.25), between(middle, point, 0.85)]
            canvas.add(stroke(line(rib), hue.shade, 0.7, 0.6))
        canvas.add(stroke(smooth(edge), hue.light, 3.6, 0.9))


def plates(canvas, hue, rng):
    tiers = (
        (-3, -22, 24, 0), (17, -11, 22, 3), (-28, -5, 25, 2), (29, 8, 25, 2), (-10, 13, 24, 2),
    )  # fmt: skip
    for x, y, half_width, tilt in tiers:
        plate(canvas, (-4 + x * 0.15, 34), (x, y), half_width, tilt, hue, rng)
    foot(canvas, (-4, 34), 15, hue)


def antler(canvas, root, tips, hue, rng):
    """A flat blade that widens from the root and ends in blunt lobes, listed left to right."""
    waist = between(root, centre(tips), 0.4)
    turn = heading(root, waist)
    edge = [ahead(root, turn - 90, 5), ahead(waist, turn - 90, 5.5)]
    for tip, following in zip(tips, tips[1:] + [None]):
        edge += [ahead(tip, heading(waist, tip) + angle, 5) for angle in (-100, -35, 35, 100)]
        if following:
            edge.append(between(between(tip, following, 0.5), waist, rng.uniform(0.2, 0.36)))
    edge += [ahead(waist, turn + 90, 5.5), ahead(root, turn + 90, 5)]
    path = rounded(edge, 30)
    with body(canvas, path, hue, 1.8, paint=towards_tips(canvas, root, 115, hue)):
        for tip in tips:
            rib = arc(between(root, waist, 0.6), between(waist, centre(tips), 0.3), tip)
            canvas.add(stroke(line(rib[:-2]), hue.shade, 1.1, 0.5))
            glow = canvas.radial([(0.4, mix(hue.light, WHITE, 0.3)), (1, hue.light, 0)])
            canvas.add(fill(oval(ahead(tip, heading(waist, tip), 4), 11), glow))
        for pore in scatter(edge, 6, rng):
            canvas.add(fill(oval(pore, 0.8), hue.light, 0.8))


def elkhorn(canvas, hue, rng):
    antlers = (
        (0.4, "-14,-34 -2,-44 13,-41 20,-26"),
        (0.2, "-42,14 -46,-2 -38,-16 -24,-25"),
        (0.2, "20,-15 35,-10 46,2 38,17"),
        (0, "-20,2 -9,-10 6,-9 17,3"),
        (0, "-24,37 -36,28 -27,17"),
    )
    for shade, tips in antlers:
        antler(canvas, (-1, 45), corners(tips), dimmed(hue, shade), rng)
    foot(canvas, (-1, 47), 14, hue)


def frill(canvas, root, crest, radius, hue, rng):
    """A cupped leaf whose ruffled rim arches over the point `crest`."""
    turn, phase = heading(root, crest) * 0.75, rng.random()
    heart = ahead(crest, turn, -radius)
    ruffle = [
        ahead(heart, turn + 210 * (t - 0.5), radius + 1.3 * wave(t, 6, phase))
        for t in steps(0, 1, 49)
    ]
    stops = [(0.1, mix(hue.shade, hue.outline, 0.3)), (0.55, hue.shade), (0.9, hue.base)]
    paint = canvas.radial(stops, ahead(heart, turn, -8), radius + 8, "userSpaceOnUse")
    with body(canvas, polygon(ruffle + [root]), hue, 1, paint=paint):
        for point in ruffle[4::8]:
            pleat = arc(root, between(heart, point, 0.2), point)
            canvas.add(stroke(line(pleat), hue.light, 0.8, 0.4))
        canvas.add(stroke(line(ruffle), hue.light, 5.5, 0.9))


def lettuce(canvas, hue, rng):
    leaves = (
        (6, -55, 15), (-16, -32, 17), (27, -28, 17), (4, -24, 19), (-39, -3, 17), (44, 1, 17),
        (-14, -2, 19), (17, 1, 19), (-47, 20, 15), (41, 28, 14), (-26, 24, 16), (19, 26, 16),
        (-4, 23, 17),
    )  # fmt: skip
    for x, y, radius in leaves:
        frill(canvas, (-7, 54), (x, y), radius, hue, rng)
    foot(canvas, (-7, 55), 19, hue)


def sea_fan(canvas, hue, rng):
    outline = corners("-17,47 -53,2 -41,-35 11,-47 53,-22 40,14")
    root, heart = (-14, 45), (-6, 8)
    angles = steps(-128, 118, 17)
    margin = [rim(outline, heart, angle, 2) for angle in angles]
    lobes = [(root[0], root[1] - 7)]
    for a, b in zip(margin, margin[1:]):
        lobes += arc(a, ahead(between(a, b, 0.5), heading(a, b) - 90, 7), b, 6)[:-1]
    path = rounded(lobes + margin[-1:], 1)
    web = [(0, hue.outline), (0.5, hue.shade), (1, hue.base)]
    with body(canvas, path, hue, 1, 1.3, canvas.radial(web, root, 88, "userSpaceOnUse")):
        for hole in scatter(lobes, 4.4, rng):
            slit = oval(hole, 1.9, 1.1, heading(root, hole) + 90)
            canvas.add(fill(slit, hue.outline, 0.55))
        canvas.add(stroke(path, hue.light, 4.5, 0.85))
    tips = [between(between(a, b, 0.5), heart, 0.06) for a, b in zip(margin, margin[1:])]
    veins = [(spine, 0.8 + 1.25 * n**0.55) for spine, n in forks(root, tips, 0.4)]
    limbs(canvas, veins, hue._replace(shade=hue.base), mix(hue.base, hue.light, 0.6), 0.5)
    foot(canvas, (-14, 46), 12, hue)


def bubbles(canvas, hue, rng):
    foot(canvas, (0, 21), 13, hue)
    rows = (
        (0.6, "-12,-14 4,-14 19,-11 -22,-2 26,0"),
        (0.25, "-27,8 27,8 -11,-4 14,-2 1,-5"),
        (0, "-16,11 16,11 -6,6 7,7 0,15"),
    )
    for shade, middles in rows:
        for x, y in corners(middles):
            radius = rng.uniform(7, 8.6)
            plain_body(canvas, oval((x, y), radius), dimmed(hue, shade), 1.4, 1.1)
            glint = oval((x - radius * 0.35, y - radius * 0.45), 2.3, 1.3, -35)
            canvas.add(fill(glint, mix(hue.light, WHITE, 0.7), 0.9))


def blossom(canvas, middle, radius, hue, rng):
    """An open polyp: a ring of curling, bead-tipped tentacles round a mouth."""
    turn = rng.uniform(0, 30)
    arms = [
        arc(
            middle,
            ahead(middle, angle, radius * 0.7),
            ahead(middle, angle + 18, radius * rng.uniform(0.82, 0.95)),
            6,
        )
        for angle in steps(turn, turn + 330, 12)
    ]
    path = "".join(map(line, arms))
    beads = "".join(oval(arm[-1], 1.9) for arm in arms)
    paint = canvas.radial([(0.3, hue.shade), (0.75, hue.base)], middle, radius, "userSpaceOnUse")
    canvas.add(stroke(path, hue.outline, 4.6), stroke(beads, hue.outline, 1.8))
    canvas.add(stroke(path, paint, 3), fill(beads, mix(hue.light, WHITE, 0.3)))
    plain_body(canvas, oval(middle, radius * 0.38), hue, 1, 0.7)
    canvas.add(fill(oval(middle, radius * 0.15, radius * 0.09, turn - 15), hue.outline))


def flowerpot(canvas, hue, rng):
    root = (-4, 43)
    behind = corners("-43,-12 -24,-30 -1,-36 20,-34 40,-27 43,-1 33,25 -32,28")
    before = corners("-35,8 -20,-10 4,-15 26,-9 15,14 -11,14")
    for heads, shade, radius in ((behind, 0.4, 12.5), (before, 0, 13.5)):
        stalks = [(spine, 5 + n**0.7) for spine, n in forks(root, heads)]
        limbs(canvas, stalks, dimmed(hue, 0.5 + shade * 0.8))
        for head in heads:
            blossom(canvas, head, radius + rng.uniform(-0.5, 1), dimmed(hue, shade), rng)
    foot(canvas, (-6, 44), 22, hue)


SPECIES = {
    "A": (90, 66, brain, GOLD),
    "B": (110, 84, staghorn, ROSE),
    "C": (110, 93, organ_pipes, VIOLET),
    "D": (120, 80, plates, TEAL),
    "E": (110, 107, elkhorn, ORANGE),
    "F": (113, 125, lettuce, ORCHID),
    "G": (115, 105, sea_fan, RED),
    "H": (75, 55, bubbles, SKY),
    "I": (120, 102, flowerpot, LIME),
}

GRIME = """
    <feTurbulence type="fractalNoise" baseFrequency="0.09" numOctaves="3" seed="4"/>
    <feColorMatrix values="0 0 0 0 0.33  0 0 0 0 0.32  0 0 0 0 0.25  3.2 0 0 0 -1.65"/>
    <feComposite in2="SourceGraphic" operator="atop"/>
"""


def living(canvas, draw, hue):
    draw(canvas, hue, Random(3))


def bleached(canvas, draw):
    """The same drawing, so that it covers the living one exactly, gone grey and grimy."""
    with group(canvas, filter=canvas.define("filter", GRIME, 'color-interpolation-filters="sRGB"')):
        living(canvas, draw, BLEACHED)


for letter, (width, height, species, colour) in SPECIES.items():
    picture(f"coral{letter}0008.png", width, height, species, colour)(living)
    picture(f"coral{letter}0008_fade.png", width, height, species)(bleached)
