"""Thirteen seaweeds, rooted at the foot of the picture, and the float that kelp hangs from."""

import math
from itertools import cycle

from canvas import picture, polygon, smooth
from palette import GREEN, WHITE, Hue

from .brush import body, dimmed, fill, limbs, line, mix, oval, stroke
from .geometry import ahead, arc, between, corners, flank, forks, heading, headings, ribbon, steps
from .geometry import wave

JADE = Hue("#9bebb4", "#38b585", "#187d6c", "#0a4143")
KELP = Hue("#d9ea7c", "#8fb840", "#4f8535", "#23461e")
AMBER = Hue("#f6f0a0", "#c4c04c", "#85902f", "#3f481a")


def swaying(root, tip, bow=0, sway=0, count=41):
    """A spine that bows to one side and snakes about its course."""
    course = arc(root, ahead(between(root, tip, 0.5), heading(root, tip) + 90, bow), tip, count)
    return flank(course, lambda t: sway * wave(t, 1.4) * math.sin(math.pi * t) ** 0.5)


def blade(canvas, spine, half_width, hue, ruffles=0, belly=1.0):
    """A leaf folded along its midrib. A larger `belly` puts its widest part nearer the tip."""

    def girth(t):
        swell = max(math.sin(math.pi * t**belly), 0) ** 0.8
        return half_width * swell * (1 + 0.11 * wave(t, ruffles)) + 0.9 * (1 - t)

    path = polygon(ribbon(spine, girth))
    stops = [(0, hue.shade), (0.5, hue.base), (1, mix(hue.base, hue.light, 0.8))]
    paint = canvas.linear(stops, spine[0], spine[-1], "userSpaceOnUse")
    with body(canvas, path, hue, min(1.5, half_width / 4), 1, paint):
        canvas.add(fill(polygon(spine + flank(spine, girth)[::-1]), hue.shade, 0.35))
        if ruffles:
            veins(canvas, spine, girth, ruffles, hue)
        rib = ribbon(spine, lambda t: (0.3 + half_width * 0.05) * (1.1 - t))
        canvas.add(fill(polygon(rib), hue.light, 0.85))


def veins(canvas, spine, girth, count, hue):
    last = len(spine) - 1
    for side in (-1, 1):
        margin = flank(spine, lambda t: side * girth(t) * 0.85)
        for t in steps(0.1, 0.8, count + 1):
            start, end = round(t * last), round((t + 0.13) * last)
            bend = between(spine[start + 1], margin[start + 2], 0.6)
            canvas.add(stroke(line(arc(spine[start], bend, margin[end])), hue.light, 0.7, 0.45))


def bladder(canvas, middle, radius):
    canvas.solid(oval(middle, radius), AMBER, 0.8)
    glint = middle[0] - radius * 0.3, middle[1] - radius * 0.35
    canvas.add(fill(oval(glint, radius * 0.25), WHITE, 0.7))


def tuft(canvas, hue, root, *blades):
    """Grass-like blades from one root, back to front, each (tip, half width, bow, sway)."""
    for i, (tip, half_width, bow, sway) in enumerate(blades):
        spine = swaying((root[0] + (tip[0] - root[0]) * 0.12, root[1]), tip, bow, sway)
        blade(canvas, spine, half_width, dimmed(hue, 0.6 * (1 - (i + 1) / len(blades))))


def sprig(canvas, hue, stem, leaves, length, spread, half_width):
    """Leaves on alternate sides of a stem, longest near its middle, and one at its tip."""
    turns = headings(stem)
    for n, t in reversed(list(enumerate(steps(0.08, 0.9, leaves)))):
        i, side = round(t * (len(stem) - 1)), (-1) ** n
        size = 0.55 + 0.45 * math.sin(math.pi * t**0.85)
        tip = ahead(stem[i], turns[i] + side * spread, length * size)
        leaf = swaying(stem[i], tip, side * length * 0.15, count=17)
        blade(canvas, leaf, half_width * size, dimmed(hue, 0.3 * (n % 2)))
    bud = swaying(stem[-3], ahead(stem[-1], turns[-1], length * 0.5))
    blade(canvas, bud, half_width * 0.7, hue)
    limbs(canvas, [(stem, 1.6)], hue, outline=0.7)


@picture("seaweedA.png", 36, 86)
def eelgrass(canvas):
    tuft(
        canvas,
        GREEN,
        (1, 41),
        ((13, -20), 4, 5, 2),
        ((-13, -10), 3.8, -4, -2),
        ((1, -41), 5.5, -3, 3),
    )


@picture("seaweedB.png", 70, 128)
def kelp_blade(canvas):
    # Upright to the shoulders of its outline, then nodding into the little cap at its tip.
    blade(canvas, arc((4, 56), (4, -8), (-6, -61), 81), 27, KELP, 7, 1.05)
    limbs(canvas, [([(4, 61), (4, 50)], 3)], KELP, outline=0.9)
    bladder(canvas, (4, 52), 5)


@picture("seaweedC.png", 76, 125)
def lobed_kelp_blade(canvas):
    blade(canvas, swaying((7, 48), (-37, 8), 6, 1), 10, dimmed(KELP, 0.4), 4)
    blade(canvas, swaying((7, 50), (36, 17), 5, 1), 8, dimmed(KELP, 0.4), 4)
    # Its outline bellies out to the right, low down.
    blade(canvas, arc((6, 52), (12, 5), (3, -61), 81), 21, KELP, 7, 0.9)
    limbs(canvas, [([(5, 59), (6, 48)], 3)], KELP, outline=0.9)
    bladder(canvas, (6, 49), 5)


@picture("seaweedD.png", 36, 86)
def waterweed(canvas):
    sprig(canvas, JADE, swaying((0, 41), (3, -30), -1, 1.5), 9, 21, 42, 4.6)


@picture("seaweedE.png", 18, 44)
def shoot(canvas):
    tuft(canvas, GREEN, (-3, 20), ((6, -12), 3, 2, 1), ((-6, -21), 3.6, 2, -1.2))


@picture("seaweedF.png", 32, 87)
def leaning_grass(canvas):
    tuft(
        canvas,
        JADE,
        (-6, 42),
        ((-10, -16), 3.4, -3, 1),
        ((13, -2), 3.6, 4, 2),
        ((12, -42), 5.5, -9, 3),
    )


@picture("seaweedG.png", 40, 94)
def sea_tongue(canvas):
    blade(canvas, swaying((1, 45), (-17, -24), -4, 1.5), 5.5, dimmed(GREEN, 0.6), 4, 1.3)
    blade(canvas, swaying((2, 45), (9, -45), -4, 2.5, 61), 11, GREEN, 6, 1.3)


@picture("seaweedH.png", 32, 147)
def stalk(canvas):
    """Begins and ends on the same upright, so that pieces stack into one tall plant."""
    stem = swaying((1, 71), (1, -71), 0, -2.5)
    nodes = list(zip(stem[30::-5], cycle((-1, 1))))
    for node, side in nodes:
        leaf = swaying(node, (side * 12.3, node[1] - 35), side * 3.6, side * 1.2)
        blade(canvas, leaf, 4, dimmed(GREEN, 0.25 + 0.15 * side))
    limbs(canvas, [(stem, 2.4)], GREEN, outline=0.8)
    for (x, y), side in nodes:
        canvas.solid(oval((x + side * 2, y - 3), 2.2), KELP, 0.7)


@picture("seaweedI.png", 41, 68)
def bladderwrack(canvas):
    tips = corners("-16,5 -14,-12 -8,-24 1,-29 8,-20 16,-11 13,6")
    limbs(canvas, [(spine, 3.6) for spine, _ in forks((-1, 30), tips, 0.48)], KELP, outline=0.9)
    for tip in tips:
        bladder(canvas, tip, 3.2)


@picture("seaweedJ.png", 35, 85)
def crown(canvas):
    """The top of a stand of stalks, or a young plant by itself."""
    tuft(
        canvas,
        GREEN,
        (2, 41),
        ((13, -33), 4.2, 1, 2),
        ((-16, -38), 4.4, 4, -2),
        ((-2, -41), 5, 3, 2.5),
        ((-12, 0), 3.6, 2, -1),
        ((13, 4), 3.4, -1, 1),
    )
    bladder(canvas, (2, 37), 2.8)


@picture("seaweedK.png", 21, 88)
def ribbon_weed(canvas):
    tuft(canvas, KELP, (0, 42), ((6, -10), 2.6, 2, 1.2), ((-4.3, -42), 4, 1, 3))


@picture("seaweedL.png", 54, 125)
def sea_fern(canvas):
    sprig(canvas, JADE, swaying((-2, 60), (5, -45), -5, 1), 17, 27, 54, 4.2)


@picture("seaweedM.png", 54, 125)
def tall_grass(canvas):
    tuft(
        canvas,
        GREEN,
        (1, 60),
        ((18, -32), 6, 9, 3),
        ((-21, -4), 5.5, -5, -3),
        ((-8, -61), 8, 4, 4),
        ((24, 18), 4.6, 5, 2),
    )


@picture("plantcenter.png", 50, 51)
def kelp_float(canvas):
    """A ribbed bladder, seen from its stalk end since it spins."""
    with body(canvas, oval((0, 0), 24), AMBER, 3, 1.4):
        for angle in range(0, 360, 40):
            rib = arc((0, 0), ahead((0, 0), angle, 16), ahead((0, 0), angle + 28, 25))
            canvas.add(stroke(line(rib), AMBER.shade, 1.3, 0.7))
            for reach, radius in ((14, 0.9), (19, 1.3)):
                freckle = ahead((0, 0), angle + 20 + reach * 0.9, reach)
                canvas.add(fill(oval(freckle, radius), AMBER.light, 0.8))
    calyx = [ahead((0, 0), 30 * i, 5 if i % 2 else 10) for i in range(12)]
    canvas.solid(smooth(calyx), KELP, 1)
    canvas.solid(oval((0, 0), 3), dimmed(KELP, 0.5), 0.8)
    canvas.add(fill(oval((-11, -14), 6, 2.8, -38), WHITE, 0.65))
