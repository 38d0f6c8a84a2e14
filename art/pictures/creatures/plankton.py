"""Plankton, pepper plankton, and the pod that hatches them.

The two frames alternate thirty times a second, so `beat` only flutters the fins.
"""

from canvas import picture
from creatures.brush import body, fill, gloss, glow, limb, marked_body, oval, placed, stroke
from creatures.faces import blush, eye, smile
from palette import GOLD, GREEN, LIME, ORANGE, RED, SLATE, TEAL, WHITE


def draw_fins(canvas, hue, beat):
    for mirrored in (False, True):
        with placed(canvas, mirrored=mirrored):
            for y, angle in ((1, -5), (3.4, 28)):
                with placed(canvas, 4, y, angle + 9 * beat):
                    fill(canvas, oval(2.6, 0, 3, 1.2), hue.light, 1, hue.outline, 0.5)


def draw_face(canvas, hue):
    for side in (-1, 1):
        eye(canvas, side * 2.5, -1.2, 2.2, hue, (-side * 0.2, 0))
    smile(canvas, 0, 2.1, 1.8, hue)


@picture("plankton_1.png", 25, 25, 0)
@picture("plankton_2.png", 25, 25, 1)
def draw_plankton(canvas, beat=0):
    glow(canvas, 0, 0, 12.5, LIME.light, 0.55)
    draw_fins(canvas, LIME, beat)
    for side in (-1, 1):
        feeler = f"M{side * 1.6},-6Q{side * 2},-9.4 {side * 4.8},-9.6"
        stroke(canvas, feeler, LIME.outline, 1.3)
        stroke(canvas, feeler, LIME.light, 0.5)
        fill(canvas, oval(side * 5, -9.6, 1.4), GOLD.light, 1, LIME.outline, 0.5)
        with placed(canvas, 0, 6.4, side * (28 + 4 * beat)):
            fill(canvas, oval(0, 2.6, 1.3, 2.6), LIME.light, 1, LIME.outline, 0.5)
    with marked_body(canvas, limb([(0, -1, 6), (0, 2, 5.2), (0, 5, 2.6)]), LIME, 0.8, 1.1):
        gloss(canvas, -2.2, -5.1, 1.8, 0.8, -22)
    draw_face(canvas, LIME)


@picture("plankton_1R.png", 25, 25, 0)
@picture("plankton_2R.png", 25, 25, 1)
def draw_pepper_plankton(canvas, beat=0):
    glow(canvas, 0, 0, 12.5, GOLD.base, 0.6)
    draw_fins(canvas, ORANGE, beat)
    pepper = "M0,-6.8C8,-7.4 7,1.6 4.2,6Q3.4,8.6 5.6,11C-2,11 -6.2,5 -6.2,-1Q-6.2,-6.8 0,-6.8Z"
    with marked_body(canvas, pepper, RED, 0.8, 1.1):
        stroke(canvas, "M-4,3Q-2.8,6.6 0,8.2", WHITE, 0.8, 0.7)
    body(canvas, limb([(0, -7, 1.1), (0.6, -9.6, 0.9), (2.8, -10.8, 0.8)]), LIME, 0.6, 0.5)
    calyx = "M-4.8,-5Q-3.6,-8.2 0,-8.2T4.8,-5L2,-5.6L0,-4.2L-2,-5.6Z"
    body(canvas, calyx, GREEN, 0.6, 0.5)
    draw_face(canvas, RED)


def draw_egg_window(canvas, x, y, radius):
    """A glowing blister in the pod, with a plankton waiting in it."""
    glow(canvas, x, y, radius * 1.8, LIME.light, 0.55)
    yolk = canvas.radial([(0, GOLD.light), (0.6, LIME.light), (1, LIME.base)], (0.4, 0.35), 0.65)
    fill(canvas, oval(x, y, radius), yolk, 1, TEAL.outline, 0.8)
    with placed(canvas, x, y, x * 1.5, radius):
        fill(canvas, oval(0, 0.12, 0.56, 0.62), LIME.base, 1, LIME.shade, 0.1)
        for side in (-1, 1):
            fill(canvas, oval(side * 0.22, 0, 0.11, 0.14), LIME.outline)
        gloss(canvas, -0.4, -0.55, 0.28, 0.14, -35, 0.95)


@picture("plankfactory.png", 57, 75)
def draw_factory(canvas):
    pod = (
        "M-7,-29C-7,-22 -18,-20 -21.5,-4C-26,13 -22,32 -12,33H11C22,31 26.5,13 22,-6"
        "C19,-21 8,-22 8,-29Z"
    )
    with marked_body(canvas, pod, TEAL, 1.3, 3.5):
        for x in (-19, -7, 7, 19):
            rib = f"M{x * 0.25},-28C{x * 1.2},-10 {x * 1.35},16 {x * 0.6},34"
            stroke(canvas, rib, TEAL.shade, 1.1, 0.55)
        stroke(canvas, "M-10,-17Q-17,-11 -19,-1", WHITE, 2, 0.75)
        fill(canvas, oval(0.5, -26, 11, 4), TEAL.outline, 0.25)
    for x, y, radius in ((-1, -14, 5), (11, -9, 4.4), (-11, -4, 4.8), (2, -2, 3.8), (17, 2, 3)):
        draw_egg_window(canvas, x, y, radius)
    blush(canvas, 0, 17, 13, 4.2)
    stroke(canvas, "M-11,12Q-7.5,7.5 -4,12M4,12Q7.5,7.5 11,12", TEAL.outline, 1.4)
    smile(canvas, 0, 16, 4, TEAL)
    body(canvas, oval(0.5, -30.5, 12, 5.2), TEAL, 1.1, 1.6)
    fill(canvas, oval(0.5, -31.2, 8.2, 2.6), canvas.linear([(0, TEAL.outline), (1, LIME.base)]))
    glow(canvas, 0.5, -31, 6, LIME.light, 0.7)
    for mirrored in (False, True):
        with placed(canvas, mirrored=mirrored):
            with marked_body(canvas, "M6,34Q12,21 27,20Q25,34 12,35Z", GREEN, 0.9, 1.4):
                stroke(canvas, "M10,33Q17,27 23,23", GREEN.light, 0.7, 0.8)
    for x, y, rx, ry in ((-11, 33, 6, 3.6), (10, 33.2, 6.4, 3.4), (-0.5, 33, 6.4, 3.8)):
        with marked_body(canvas, oval(x, y, rx, ry), SLATE, 0.9, 1.2):
            gloss(canvas, x - 2, y - 1.6, 2, 0.7, -10, 0.45)
