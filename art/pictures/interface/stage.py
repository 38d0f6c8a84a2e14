"""The sea in which the full screens and the badges are set: water, light, far reefs and sand."""

from itertools import product
from math import cos, sin
from random import Random

from canvas import polygon, smooth
from palette import SAND, WHITE

LAGOON = ("#52dbe8", "#1690c9", "#0c4f98")
DUSK = ("#2aa9d6", "#1367b2", "#0d3479")

# In hundredths of the picture's width: each sunbeam's middle and width, and its soft edge's layers.
BEAMS = ((-47, 6), (-32, 10), (-18, 4), (-4, 9), (12, 5), (28, 9), (44, 4))
BEAM_EDGES = (-1, -0.6, -0.2, 0.2, 0.6, 1)


def fill(canvas, paint):
    canvas.add(
        f'<rect x="{-canvas.width / 2}" y="{-canvas.height / 2}" width="{canvas.width}" '
        f'height="{canvas.height}" fill="{paint}"/>'
    )


def water(canvas, tones, light=0.3):
    """Water that darkens with depth, crossed by sunbeams from the upper left."""
    fill(canvas, canvas.linear(list(zip((0, 0.45, 1), tones))))
    top, unit = -canvas.height / 2, canvas.width / 100
    beam = canvas.linear([(0, "#f2fff4", light / len(BEAM_EDGES)), (0.85, WHITE, 0)])
    for (middle, width), edge in product(BEAMS, BEAM_EDGES):
        foot = middle + 30 + middle * 0.26
        half = width / 2 + edge
        corners = [(middle - half, top), (middle + half, top)]
        corners += [(foot + 2 * half, -top), (foot - 2 * half, -top)]
        canvas.add(f'<path d="{polygon([(x * unit, y) for x, y in corners])}" fill="{beam}"/>')
    fill(canvas, canvas.radial([(0, "#f6ffe6", light * 1.5), (1, WHITE, 0)], (0.16, -0.1), 0.55))


def swell(x, level, height, phase):
    return level + height * (sin(x / 47 + phase) + 0.5 * sin(x / 23 + phase * 2.3))


def bank(canvas, level, height, phase):
    """Path data of everything below a rolling line."""
    edge = canvas.width // 2 + 16
    crest = [(x, swell(x, level, height, phase)) for x in range(-edge, edge + 16, 16)]
    return smooth(crest, closed=False) + f"V{canvas.height}H{-edge}Z"


def twigs(random, x, y, angle, length, forks):
    """Path data of a branching coral."""
    tip_x, tip_y = x + length * sin(angle), y - length * cos(angle)
    path = f"M{x:.1f},{y:.1f}L{tip_x:.1f},{tip_y:.1f}"
    for side in (-1, 1) if forks else ():
        bend = angle + side * random.uniform(0.3, 0.65)
        path += twigs(random, tip_x, tip_y, bend, length * random.uniform(0.6, 0.85), forks - 1)
    return path


def far_reef(canvas, level, colour, opacity, seed):
    """A ridge of coral and weed, seen as one shadow through the water."""
    random = Random(seed)
    size = canvas.height / 320
    growth = ""
    for x in range(-canvas.width // 2, canvas.width // 2, round(38 * size)):
        x += random.uniform(0, 22 * size)
        y = swell(x, level, 11 * size, seed) + 3
        if random.random() < 0.55:
            growth += twigs(random, x, y, 0, random.uniform(8, 14) * size, 3)
            continue
        for blade in (-1, 0, 1):
            rise = random.uniform(9, 22) * size
            sway = f"q{(blade * 3 - 4) * size},{-rise / 2} {blade * size},{-rise}"
            growth += f"M{x + blade * 5 * size},{y}{sway}t{blade * 2 * size},{-rise}"
    canvas.add(
        f'<g opacity="{opacity}">'
        f'<path d="{bank(canvas, level, 11 * size, seed)}" fill="{colour}"/>'
        f'<path d="{growth}" fill="none" stroke="{colour}" stroke-width="{3.6 * size}"/></g>'
    )


def sand(canvas, level, hue=SAND, phase=1.0):
    random = Random(3)
    bottom = canvas.height / 2
    stops = [(0, hue.light), (0.35, hue.base), (1, hue.shade)]
    paint = canvas.linear(stops, (0, level - 5), (0, bottom + 6), "userSpaceOnUse")
    canvas.add(
        f'<path d="{bank(canvas, level, 2.6, phase)}" fill="{paint}" stroke="{hue.outline}"/>'
    )
    for _ in range(int(canvas.width * (bottom - level) / 70)):
        x, y = random.uniform(-0.5, 0.5) * canvas.width, random.uniform(level + 6, bottom)
        canvas.add(
            f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{random.uniform(0.3, 0.9):.2f}" '
            f'fill="{random.choice((hue.light, hue.outline))}" opacity=".45"/>'
        )


def motes(canvas, count, colour=WHITE):
    """Specks that catch the light."""
    random = Random(count)
    glint = canvas.radial([(0, colour, 0.7), (1, colour, 0)])
    for _ in range(count):
        x, y = (random.uniform(-0.5, 0.5) * side for side in (canvas.width, canvas.height))
        radius = random.uniform(0.8, 2.2)
        canvas.add(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{radius:.1f}" fill="{glint}"/>')


def halo(canvas, x, y, radius, colour=WHITE, strength=0.5):
    glow = canvas.radial([(0, colour, strength), (0.5, colour, strength * 0.45), (1, colour, 0)])
    canvas.add(f'<circle cx="{x}" cy="{y}" r="{radius}" fill="{glow}"/>')


def seascape(canvas, tones, floor, light=0.3):
    """Water, two distant reefs and a sandy floor at the height `floor`."""
    water(canvas, tones, light)
    far_reef(canvas, floor - canvas.height * 0.2, tones[2], 0.4, seed=2)
    far_reef(canvas, floor - canvas.height * 0.085, tones[2], 0.9, seed=5)
    motes(canvas, canvas.width // 7)
