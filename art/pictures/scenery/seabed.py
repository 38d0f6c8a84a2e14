"""The sand, and the shadow that overhangs cast."""

from random import Random

from canvas import picture, polygon
from palette import ROSE, SAND, Hue

from .brush import fill, group, line, mix, oval, stroke
from .geometry import ahead, ribbon, steps, wave
from .rocks import FLINT, MAUVE

TILE = 511
SHELL = Hue("#fffaf0", mix(ROSE.light, SAND.light, 0.5), "#e0ac9c", "#a87858")


def drift(y, swell, phase):
    """A wavy line that runs past both ends of the tile and repeats with it."""
    return [
        ((t - 0.5) * TILE, y + swell * (wave(t, 4, phase) + 0.6 * wave(t, 9, 2 * phase)))
        for t in steps(-0.02, 1.02, 209)
    ]


def below(points):
    return polygon(points + [(TILE, 40), (-TILE, 40)])


def cockle(canvas, hinge, turn):
    for angle in (-50, 50, -25, 25, 0):
        canvas.solid(oval(ahead(hinge, turn + angle, 3), 3.2, 1.2, turn + angle + 90), SHELL, 0.45)


@picture("seafloor.png", TILE, 58)
def seafloor(canvas):
    rng = Random(6)
    surface = drift(-23.4, 0.9, 0.1)
    depth = [(0, SAND.light), (0.2, SAND.base), (1, mix(SAND.base, SAND.shade, 0.8))]
    canvas.add(fill(below(surface), canvas.linear(depth)))
    for y, phase in ((-9, 0.4), (5, 0.85), (18, 0.2)):
        canvas.add(fill(below(drift(y, 2.2, phase)), SAND.shade, 0.2))
        canvas.add(stroke(line(drift(y - 0.6, 2.2, phase)), SAND.light, 1, 0.35))
    canvas.add(stroke(line(surface), SAND.outline, 1.2))

    def somewhere(margin):
        return rng.uniform(margin - TILE / 2, TILE / 2 - margin), rng.uniform(margin - 20, 25)

    for _ in range(520):
        tone = rng.choice((SAND.light, SAND.light, SAND.shade, SAND.outline))
        canvas.add(fill(oval(somewhere(1), rng.uniform(0.3, 0.8)), tone, 0.5))
    for x in steps(-232, 228, 16):
        y = rng.uniform(-16, 20)
        ripple = [(x + 30 * (t - 0.5), y + wave(t, 1)) for t in steps(0, 1, 13)]
        canvas.add(fill(polygon(ribbon(ripple, lambda t: 0.7 * wave(t, 0.5))), SAND.outline, 0.22))
    with group(canvas, opacity=0.8):
        for _ in range(16):
            size = rng.uniform(1.4, 3)
            pebble = rng.choice((FLINT, MAUVE, SAND))._replace(outline=SAND.outline)
            canvas.solid(oval(somewhere(7), size, size * 0.7, rng.uniform(-20, 20)), pebble, 0.5)
        for x, y, turn in ((-188, 2, -25), (-41, 17, 30), (96, -3, 10), (203, 14, -40)):
            cockle(canvas, (x, y), turn)


@picture("shadow.png", 64, 64)
def shadow(canvas):
    falloff = [(t, "#061a3c", 0.42 * (1 - t * t) ** 2) for t in steps(0, 1, 11)]
    canvas.add(fill(oval((0, 0), 31.5), canvas.radial(falloff)))
