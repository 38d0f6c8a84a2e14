"""The marble of Atlantis: pillars, roof, stairs and pedestal."""

from random import Random

from canvas import picture, polygon, smooth
from palette import GOLD, MARBLE, TEAL, Hue

from .brush import body, box, dimmed, fill, groove, line, mix, oval, rounded, stroke
from .geometry import ahead, between, bounds, corners, scatter, steps
from .rocks import crack, moss

# A little duller than fresh marble, so that a seed lying on it still shines.
OLD_MARBLE = dimmed(MARBLE, 0.3)._replace(outline="#2c4660")
# Nothing collides with a whole pillar, so it takes on the colour of the water before it.
DISTANT_MARBLE = Hue("#b4cfe6", "#86a5cd", "#6179b0", "#42528c")
DISTANT_INLAY = Hue("#c9cfb0", "#a3ab9c", "#7d8a94", "#42528c")


def weather(canvas, outline, hue, rng):
    """Veins and specks."""
    for start in scatter(outline, 26, rng):
        vein = [(start[0] + 5 * i + rng.uniform(-2, 2), start[1] + 4 * i) for i in range(-2, 3)]
        canvas.add(stroke(smooth(vein, False), hue.shade, 0.6, 0.35))
    for speck in scatter(outline, 11, rng):
        canvas.add(fill(oval(speck, 0.6), hue.shade, 0.5))


def slab(canvas, outline, hue, rng, joints=(), mossy=()):
    """A dressed stone, with upright joints and tufts of moss at the given x."""
    _, top, _, bottom = bounds(outline)
    paint = canvas.linear([(0, hue.light), (0.45, hue.base), (1, mix(hue.base, hue.shade, 0.7))])
    with body(canvas, rounded(outline, 2.5), hue, 1.8, 1.2, paint):
        weather(canvas, outline, hue, rng)
        for x in joints:
            groove(canvas, line([(x, top), (x, bottom)]), hue, 0.8, 0.55)
        for x in mossy:
            moss(canvas, (x, bottom - 1), 9, rng)


def shaft(canvas, outline, top, bottom, hue, rng):
    """A fluted column; `top` and `bottom` are the left and right corners of its two ends."""
    across = [(0, hue.base), (0.25, hue.light), (0.6, hue.base), (1, hue.shade)]
    with body(canvas, rounded(outline, 1.5), hue, 1.6, 1.2, canvas.linear(across, end=(1, 0))):
        for t in (0.14, 0.37, 0.63, 0.86):
            flute = line([between(*top, t), between(*bottom, t)])
            canvas.add(stroke(flute, hue.shade, 2.8, 0.55))
            groove(canvas, flute, hue, 0.6, 0.3)
        weather(canvas, outline, hue, rng)
        for t in (0.3, 0.66):
            crack(canvas, between(top[1], bottom[1], t), 260, 20, hue, rng)


def scroll(canvas, middle, radius, side, hue):
    canvas.solid(oval(middle, radius), hue)
    coil = [ahead(middle, side * 45 * i, radius * i / 19) for i in range(17)]
    canvas.add(stroke(smooth(coil, False), hue.outline, 0.9, 0.8))


def frieze(canvas, left, right, y, height):
    """A band of golden waves on sea-green enamel."""
    band = polygon(box(left, y - height / 2, right, y + height / 2))
    canvas.add(fill(band, mix(TEAL.shade, TEAL.outline, 0.3)))
    canvas.add(stroke(band, OLD_MARBLE.outline, 0.8))
    unit = height / 10
    curl = corners("-6,3 -3,1.5 -1,-2 2,-3 4,-1 2.5,0.5 1.5,-0.5 1,1.5 3,3 6,3")
    for x in steps(left + 7 * unit, right - 7 * unit, round((right - left) / (12 * unit))):
        crest = [(x + dx * unit, y + dy * unit) for dx, dy in curl]
        canvas.add(stroke(smooth(crest, False), GOLD.base, unit))


def scallop(canvas, hinge, radius):
    x, y = hinge
    ears = box(x - radius * 0.3, y - radius * 0.2, x + radius * 0.3, y + radius * 0.12)
    canvas.solid(rounded(ears, 1.5), dimmed(GOLD, 0.5), 0.8)
    notches = [ahead(hinge, a, radius * (0.95 - (a / 150) ** 2)) for a in steps(-63, 63, 8)]
    lip = "".join(f"A{radius / 6},{radius / 6} 0 0 1 {nx:.2f},{ny:.2f}" for nx, ny in notches[1:])
    canvas.solid(line([hinge, notches[0]]) + lip + "Z", GOLD, 0.9)
    for notch in notches[1:-1]:
        canvas.add(stroke(line([between(hinge, notch, 0.2), notch]), GOLD.outline, 0.7, 0.6))


@picture("pillar.png", 66, 271)
def pillar(canvas):
    hue, rng = DISTANT_MARBLE, Random(1)
    top, bottom = [(-12, -112), (14, -112)], [(-17, 120), (18, 120)]
    shaft(canvas, top + bottom[::-1], top, bottom, hue, rng)
    slab(canvas, box(-14, -108, 16, -103), DISTANT_INLAY, rng)
    slab(canvas, box(-20, -125, 20, -111), hue, rng)
    for side in (-1, 1):
        scroll(canvas, (side * 20, -116), 8.5, side, hue)
    slab(canvas, box(-28, -132, 27, -124), hue, rng)
    slab(canvas, box(-20, 115, 21, 123), hue, rng)
    slab(canvas, box(-24, 122, 25, 132), hue, rng)


@picture("pillarhalf.png", 45, 112)
def broken_pillar(canvas):
    rng = Random(2)
    fracture = corners("-15,-53 -6,-51 -2,-44 5,-45 9,-33 15,-29")
    bottom = [(-17.5, 42), (17.5, 42)]
    shaft(canvas, fracture + bottom[::-1], [(-15, -53), (15, -53)], bottom, OLD_MARBLE, rng)
    scar = fracture + corners("7,-27 1,-37 -5,-38 -10,-45")
    canvas.solid(rounded(scar, 1), dimmed(OLD_MARBLE, 0.5), 1)
    slab(canvas, box(-19.5, 37, 19.5, 45), OLD_MARBLE, rng)
    slab(canvas, box(-21.5, 44, 21.5, 55), OLD_MARBLE, rng, mossy=(-12,))


@picture("roof.png", 350, 83)
def roof(canvas):
    rng = Random(3)
    slab(canvas, corners("-160,20 160,20 155,36 -153,36"), OLD_MARBLE, rng)
    frieze(canvas, -148, 150, 29.5, 8)
    gable = corners("-170,20 -1,-37 169,21 166,24 -167,24")
    slab(canvas, gable, OLD_MARBLE, rng, mossy=(-128, 96))
    recess = polygon(corners("-126,16 -1,-26 124,16"))
    canvas.add(fill(recess, canvas.linear([(0, TEAL.outline), (1, TEAL.shade)])))
    groove(canvas, recess, OLD_MARBLE, 1.2, 1)
    for side in (-1, 1):
        for t in steps(0.1, 0.9, 12):
            x, y = between((side * 150 - 1, 18.5), (-1, -31.5), t)
            canvas.add(fill(oval((x, y), 1.3), OLD_MARBLE.shade))
        for x, radius in ((33, 10), (54, 7.5), (70, 5.2), (82, 3.4)):
            scroll(canvas, (side * x - 1, 15 - radius), radius, side, OLD_MARBLE)
    scallop(canvas, (-1, 10), 27)


@picture("stairs.png", 276, 72)
def stairs(canvas):
    rng = Random(4)
    slab(canvas, box(-62, -27, 75, -12), OLD_MARBLE, rng)
    frieze(canvas, -56, 69, -20, 7)
    slab(canvas, box(-87, -14, 92, 2), OLD_MARBLE, rng, (-42, 4, 50), (78,))
    slab(canvas, box(-108, -0.5, 114, 17), OLD_MARBLE, rng, (-66, -20, 28, 72), (-92,))
    slab(canvas, box(-133, 15, 131, 30), OLD_MARBLE, rng, (-90, -44, 3, 50, 94), (-120, 30, 112))


@picture("block.png", 160, 100)
def pedestal(canvas):
    rng = Random(5)
    slab(canvas, box(-49, -24, 51, 14), dimmed(OLD_MARBLE, 0.25), rng)
    slab(canvas, corners("-64,-27 64,-27 49,-14 -48,-14"), dimmed(OLD_MARBLE, 0.4), rng)
    slab(canvas, corners("-66,-24 -66,-33 -59,-44 58,-44 66,-33 66,-24"), OLD_MARBLE, rng)
    frieze(canvas, -56, 56, -33.5, 9)
    for side in (-1, 1):
        scroll(canvas, (1 + side * 30, -2), 7, side, OLD_MARBLE)
    scallop(canvas, (1, 5.5), 18)
    slab(canvas, corners("-72,17 70,17 65,43 -65,43"), OLD_MARBLE, rng, (-24, 24), (-52, 44))
    slab(canvas, box(-75, 10, 73, 19), OLD_MARBLE, rng)
