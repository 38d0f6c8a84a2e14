"""Five strips of rippling light: the sea's surface, and the currents that drift by below it."""

from random import Random

from canvas import picture, polygon
from palette import SKY, WHITE

from .brush import box, fill, group, line, oval, stroke
from .geometry import ribbon, steps, wave

WIDTH, HEIGHT = 400, 60
SPACING = 300  # of the strips along the surface


def swell(x, y, phase=0):
    """Repeats with the spacing, so that one crest runs on from strip to strip."""
    return x, y + 2.4 * wave(x / SPACING, 3, phase) + 1.1 * wave(x / SPACING, 5, 0.3 + phase)


def strip(canvas, number):
    rng = Random(number)
    overlap = 1 - SPACING / WIDTH
    ends = [(0, WHITE, 0), (overlap, WHITE), (1 - overlap, WHITE), (1, WHITE, 0)]
    whole = polygon(box(-WIDTH / 2, -HEIGHT / 2, WIDTH / 2, HEIGHT / 2))
    fade = canvas.define("mask", fill(whole, canvas.linear(ends, end=(1, 0))))
    crest = [swell(x, -3) for x in steps(-WIDTH / 2, WIDTH / 2, 101)]
    with group(canvas, mask=fade):
        haze = [(0, SKY.light, 0), (0.35, SKY.light, 0.26), (0.5, SKY.base, 0.2), (1, SKY.base, 0)]
        canvas.add(fill(whole, canvas.linear(haze)))
        with group(canvas, filter=canvas.blur(2.5)):
            canvas.add(stroke(line([(x, y - 3) for x, y in crest]), SKY.light, 6, 0.35))
        with group(canvas, filter=canvas.blur(0.7)):
            canvas.add(stroke(line(crest), WHITE, 1.8, 0.62))
            for middle in steps(-150, 150, 9):
                y, reach = rng.choice((-19, -14, -10, 6, 12)), rng.uniform(20, 48)
                phase = rng.uniform(-0.12, 0.12)
                wisp = [swell(x, y, phase) for x in steps(middle - reach, middle + reach, 25)]
                outline = ribbon(wisp, lambda t: 1.3 * wave(t, 0.5) ** 2)
                canvas.add(fill(polygon(outline), SKY.light, 0.45))
        for _ in range(14):
            mote = rng.uniform(-170, 170), rng.uniform(-18, 22)
            canvas.add(fill(oval(mote, rng.uniform(0.4, 1)), WHITE, 0.5))


for index in range(1, 6):
    picture(f"water-{index}.png", WIDTH, HEIGHT, index)(strip)
