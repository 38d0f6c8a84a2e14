"""The volcano's chimney and the lava that it spits."""

import random

from canvas import picture, polygon, smooth
from creatures.brush import blurred, fill, gloss, glow, marked_body, oval, polar, stroke, thorn
from creatures.faces import scowl, snarl
from palette import BASALT, GOLD, ORANGE, RED, Hue

CRUST = Hue("#a8433a", "#702430", "#431626", "#3a0c18")
CHIMNEY = [
    (-17, -47), (-17.5, -36), (-20, -27), (-19.5, -17), (-23.5, -6), (-23, 5), (-26, 16),
    (-25.5, 30), (-29, 42), (-30, 56), (-16, 61), (0, 63), (16, 61), (28, 55), (25.5, 40),
    (26.5, 27), (24, 15), (25, 3), (19, -7), (17, -17), (10.5, -26), (7, -37), (3, -47),
]  # fmt: skip
LEDGES = (
    "M-20,-27Q-6,-21 11,-26", "M-24,-6Q-10,1 2,-3T19,-7", "M-26,16Q-8,24 8,18T25,15",
    "M-29,42Q-12,47 2,43T26,39",
)  # fmt: skip
CRACKS = (
    "M-10,-24L-13,-14L-8,-7L-12,4L-9,11M-8,-7L-2,-4",
    "M5,-16L10,-7L7,2L13,11L10,22L14,30M13,11L19,14",
    "M-15,23L-10,31L-14,39L-9,49M-10,31L-2,34L1,42",
)
# The crust on a lava blob: angle, distance from the centre, and size.
SCABS = ((-28, 19, 7), (74, 20, 7), (160, 20, 6), (243, 20, 7))


def draw_molten_crack(canvas, path):
    with blurred(canvas, 1.6):
        stroke(canvas, path, RED.base, 4.4, 0.85)
    stroke(canvas, path, ORANGE.base, 1.7)
    stroke(canvas, path, GOLD.light, 0.6)


def draw_crater(canvas):
    spill = (
        "M-18.5,-47C-20,-42 -18,-37 -16,-38C-14,-39 -14.6,-28 -11.4,-28C-8,-28 -10,-38 -6.6,-38"
        "C-4,-38 -4.6,-33 -1.8,-33C1,-33 -0.6,-40 2.6,-40Q6,-41 4.4,-47C2,-52 -16,-52 -18.5,-47Z"
    )
    heat = canvas.linear([(0, GOLD.base), (0.45, ORANGE.base), (1, RED.base)])
    fill(canvas, spill, heat, 1, RED.outline, 1)
    fill(canvas, oval(-7, -46.6, 8.6, 2.6), canvas.linear([(0, RED.shade), (0.8, GOLD.light)]))
    stroke(canvas, "M-12.4,-39V-32", GOLD.light, 0.9, 0.85)


@picture("volcano.png", 78, 130)
def draw_volcano(canvas):
    dice = random.Random(7)
    glow(canvas, -7, -46, 19, ORANGE.base, 0.7)
    tones = [(0, BASALT.light), (0.5, BASALT.base), (1, BASALT.shade)]
    rock = canvas.linear(tones, (0, 0), (1, 0.2))
    with marked_body(canvas, smooth(CHIMNEY), BASALT, 1.4, 4, rock):
        for ledge in LEDGES:
            stroke(canvas, ledge, "#b59aa6", 3.4, 0.3)
            stroke(canvas, ledge, BASALT.outline, 1.2, 0.7)
        for _ in range(60):
            x, y, size = dice.uniform(-28, 26), dice.uniform(-34, 60), dice.uniform(0.5, 1.6)
            fill(canvas, oval(x + 0.2, y + 0.4, size, size * 0.75), "#b59aa6", 0.35)
            fill(canvas, oval(x, y, size, size * 0.75), BASALT.shade)
        glow(canvas, -7, -42, 24, RED.base, 0.6)
        for crack in CRACKS:
            draw_molten_crack(canvas, crack)
    draw_crater(canvas)
    for x, y, rx, ry in ((-26, 56, 9, 7), (23, 56.5, 9, 6.5), (-14, 60, 6, 4), (12, 60.6, 5, 3.4)):
        boulder = [polar(angle, dice.uniform(0.88, 1)) for angle in range(0, 360, 45)]
        with marked_body(canvas, smooth([(x + a * rx, y + b * ry) for a, b in boulder]), BASALT):
            gloss(canvas, x - rx * 0.3, y - ry * 0.5, rx * 0.35, ry * 0.16, -18, 0.3)


@picture("lava.png", 50, 50)
def draw_lava(canvas):
    """A furious lump of molten rock, scabbed with crust."""
    dice = random.Random(3)
    glow(canvas, 0, 0, 25, RED.base)
    with blurred(canvas, 0.7):
        for angle in range(0, 360, 24):
            flame = thorn(polar(angle, 16), polar(angle + 16, dice.uniform(23.4, 24.6)), 13)
            fill(canvas, flame, GOLD.base)
    lumps = [polar(i * 20, 19.4 + (-1) ** i * dice.uniform(0.5, 1.6)) for i in range(18)]
    tones = [(0, GOLD.light), (0.3, GOLD.base), (0.55, ORANGE.base), (0.85, "#ff3a1c")]
    with marked_body(canvas, smooth(lumps), RED, 0.9, 1, canvas.radial(tones, (0.48, 0.5), 0.55)):
        for angle, distance, size in SCABS:
            centre = polar(angle, distance)
            scab = [polar(a, size * dice.uniform(0.7, 1.1), centre) for a in range(0, 360, 51)]
            stroke(canvas, polygon(scab), GOLD.base, 2, 0.85)
            fill(canvas, polygon(scab), canvas.lit(CRUST), 1, CRUST.outline, 0.6)
        for angle in (-70, 5, 118, 205):
            fill(canvas, oval(*polar(angle, 16), 1.1), GOLD.light, 0.9)
    scowl(canvas, 0, -2.4, 5.8, 4.5, CRUST, GOLD.light)
    snarl(canvas, 0, 6.8, 6.2, CRUST)
