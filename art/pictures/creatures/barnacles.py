"""A strip of barnacles, snapping their beaks in a wave."""

import math

from canvas import picture, smooth
from creatures.brush import fill, marked_body, oval, placed, stroke, thorn
from creatures.faces import scowl
from palette import GOLD, RED, Hue

FRAMES = 4
CRUST = Hue("#b8506a", "#7f2b4d", "#4f1839", "#2a0c22")
PLATES = Hue("#fff6e0", "#e3c9b4", "#a07c84", "#3d2140")
CONE = (
    "M-9.8,0Q-6,-5 -4.8,-11L-3,-9.2L-1.6,-10.4L0,-8.8L1.6,-10.4L3,-9.2L4.8,-11Q6,-5 9.8,0"
    "L6.6,0.2L5,1.6L2.4,0.8L0,2L-2.4,0.8L-5,1.6L-6.6,0.2Z"
)
BED = [(-41, 2), (-20, 0), (10, -1), (36, -1), (41, 3), (30, 6.6), (10, 9.6), (-20, 8.6), (-39, 8)]
# x, foot y, lean and scale, from the back row to the front.
CONES = (
    (-35.5, 5.4, -16, 0.76), (35.5, 3.8, 16, 0.74), (-8.5, 6.4, -3, 0.88), (22.5, 6, 7, 0.9),
    (-22.5, 7, -7, 0.94), (7, 8, 1, 1.02),
)  # fmt: skip


def draw_cone(canvas, gape):
    """One barnacle standing on the origin, its red blades spread by `gape`, from 0 to 1."""
    fill(canvas, oval(0, -10.6, 4.6, 2), CRUST.outline)
    heat = canvas.linear([(0, GOLD.base), (0.45, RED.base), (1, RED.shade)])
    for blade in (-1, 1, 0):
        tip = (blade * (2.6 + 5 * gape), -16.4 - 2 * gape + abs(blade) * (0.2 + 1.6 * gape))
        fill(canvas, thorn((blade * 1.6, -9), tip, 4.4), heat, 1, RED.outline, 0.7)
    with marked_body(canvas, CONE, PLATES, 0.9, 1.6):
        stroke(canvas, "M-1.6,-9L-3,1.4M1.6,-9L3,1.4M-4.4,-7L-7,1M4.4,-7L7,1", PLATES.shade, 0.6)
    scowl(canvas, 0, -4.2, 3, 2.3, PLATES, GOLD.base)


def draw_barnacles(canvas, phase=0):
    for x in range(-38, 40, 7):
        belly = 7.4 - max(0, x - 12) * 0.2
        fill(canvas, thorn((x, belly - 2), (x * 1.06, belly + 3.6), 5), RED.base, 1, RED.outline)
    for side, y in ((-1, 4), (1, 2)):
        fill(canvas, thorn((side * 38, y), (side * 44.4, y), 5), RED.base, 1, RED.outline)
    with marked_body(canvas, smooth(BED), CRUST, 1):
        for x in range(-38, 40, 4):
            fill(canvas, oval(x, 2 + 4 * math.sin(x * 1.7), 1), CRUST.light, 0.8)
    for x, y, lean, scale in CONES:
        with placed(canvas, x, y, lean, scale):
            draw_cone(canvas, 0.5 + 0.5 * math.sin(2 * math.pi * phase + x / 9))


for frame in range(FRAMES):
    picture(f"barny{frame + 1}.png", 90, 23, frame / FRAMES)(draw_barnacles)
