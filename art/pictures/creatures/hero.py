"""Blorbert: his head, his tentacle segments, and the whole of him for the title screens."""

import math

from canvas import picture, smooth
from creatures.brush import (
    blurred,
    body,
    fill,
    gloss,
    glow,
    inside,
    limb,
    marked_body,
    oval,
    placed,
    stroke,
)
from creatures.faces import THROAT, blush, eye
from palette import PINK, ROSE, SKY, WHITE, Hue

FRILL = Hue("#ffc4ee", "#f08ad8", "#c05ccb", PINK.outline)
TENTACLE_ROOTS = (-13.5, -4.5, 4.5, 13.5)
TENTACLE_PINK = "#ffb0ec"

# The hem's notches lie on the tentacles' pivots, so the tentacles seem to grow from under it.
BELL = (
    "M-25,1C-31,-17 -22,-36 -0.5,-36C21,-36 30.5,-17 25,1"
    "C28.6,3.5 27.6,9.6 21.8,7.2C20.6,12 15,12.6 13.5,8.6C12,13.4 6,13.6 4.5,9.2"
    "C3,13.9 -3,13.9 -4.5,9.2C-6,13.6 -12,13.4 -13.5,8.6C-15,12.6 -20.6,12 -21.8,7.2"
    "C-27.6,9.6 -28.6,3.5 -25,1Z"
)


def draw_frill(canvas):
    """The darker ruffle under the bell, which hides where the tentacles begin."""
    for x, y in ((-18, 10), (18, 10), (-9, 12.6), (9, 12.6), (0, 13.4)):
        body(canvas, oval(x, y, 5.2, 4.6), FRILL, 0.9, 1.2)


def draw_bell(canvas):
    tones = [(0, PINK.light), (0.36, "#ffb4ee"), (0.74, "#f78ade"), (1, PINK.shade)]
    jelly = canvas.radial(tones, (0.36, 0.24), 0.85)
    with marked_body(canvas, BELL, PINK, 1.3, 2.2, jelly):
        glow(canvas, 0, -3, 17, "#fff0f6", 0.5)
        fill(canvas, "M-30,0Q0,11.5 30,0V16H-30Z", "#e873d4", 0.5)
        stroke(canvas, "M-25,1.6Q0,10 25,1.6", PINK.light, 0.8, 0.75)
        for x in (-18, -9, 0, 9, 18):
            gloss(canvas, x - 0.5, 9.4 - x * x / 190, 1.8, 0.8, -x / 2, 0.6)
        for x, y, radius in ((10, -29, 2.9), (17, -23.5, 1.9), (3, -31.6, 1.5), (20.4, -17.6, 1.2)):
            fill(canvas, oval(x, y, radius, radius * 0.82), "#e673d6", 0.6)
    with inside(canvas, BELL), blurred(canvas, 0.4):
        stroke(canvas, "M22.4,-20Q26,-11 23.8,-2", SKY.light, 1.2, 0.7)
    fill(canvas, limb([(-20.6, -20.6, 0.9), (-15.6, -27.8, 1.9), (-7, -32, 1.1)]), WHITE, 0.95)
    fill(canvas, oval(-22.4, -16, 1.1), WHITE, 0.9)


def draw_grin(canvas):
    mouth = "M-7,-5.4Q0,-3 7,-5.8C6.6,4.6 -5.8,5 -7,-5.4Z"
    fill(canvas, mouth, THROAT)
    with inside(canvas, mouth):
        fill(canvas, oval(0.8, 2.2, 4.4, 3.2), ROSE.base)
        fill(canvas, "M-2.9,-6V-2.7Q-2.9,-1.8 -2,-1.8H2Q2.9,-1.8 2.9,-2.7V-6Z", WHITE)
        stroke(canvas, "M0,-5V-2", PINK.shade, 0.4)
    stroke(canvas, mouth, PINK.outline, 0.9)
    stroke(canvas, "M-8.3,-4.8Q-7.6,-6 -6.4,-6.2M8.3,-5.2Q7.6,-6.4 6.4,-6.6", PINK.outline, 0.7)


def draw_face(canvas, gaze):
    blush(canvas, 0, -5.4, 15.6, 5.2)
    for side in (-1, 1):
        eye(canvas, side * 8.4, -14.8, 5.9, PINK, (gaze[0] - side * 0.3, gaze[1]), SKY, 0.8)
        for x, y in ((14, -5.8), (16.4, -4.4), (17.2, -6.6)):
            fill(canvas, oval(side * x, y, 0.45), ROSE.outline, 0.5)
    stroke(canvas, "M-12.4,-23.4Q-9.4,-25.8 -6,-24.4M6,-25Q9.4,-26.4 12.4,-23.8", PINK.outline, 1)
    draw_grin(canvas)


@picture("jelhead1.png", 65, 74)
def draw_head(canvas, gaze=(0, 0.15)):
    with placed(canvas, -0.5):
        draw_frill(canvas)
        draw_bell(canvas)
        draw_face(canvas, gaze)


def draw_segment(canvas, rank, side):
    """One link of a tentacle. Links bow to alternate sides and slim with rank, so a chain waves.

    The game shows them see-through, and over blue water only a hot pink stays pink.
    """
    number = 2 * rank - (side < 0)
    ends_a_tentacle = number in (6, 9)
    top, bottom = (-4.6 if number == 1 else -6.4), (4.4 if ends_a_tentacle else 6.3)

    def edge(across):
        points = []
        for step in range(9):
            y = top + (bottom - top) * step / 8
            bow = math.cos(math.pi * y / 13)
            half_width = 3.1 - 0.11 * (number + y / 13) + 0.9 * bow
            points.append((side * 0.6 * bow + across * half_width, y))
        return points

    left, right = edge(-1), edge(1)[::-1]
    foot = "C{:.2f},7.3 {:.2f},7.3 {:.2f},{}".format(left[-1][0] + 1, right[0][0] - 1, *right[0])
    crown = "C{:.2f},-7.2 {:.2f},-7.2 {:.2f},{}".format(right[-1][0] - 1, left[0][0] + 1, *left[0])
    shape = f"{smooth(left, False)}{foot}L{smooth(right, False)[1:]}{crown}Z"
    fill(canvas, shape, "#ff96ea")
    with inside(canvas, shape):
        stroke(canvas, smooth(edge(0.85), False), "#ff62d2", 2.2)
        stroke(canvas, smooth(edge(-0.3), False), "#ffe2fa", 2)
    rim = smooth(left, False) + (foot if ends_a_tentacle else "") + smooth(right, False)
    stroke(canvas, rim + (crown if number == 1 else ""), "#8c1380", 0.8)
    fill(canvas, oval(side * 0.6 + 1, 0, 1.25 - 0.08 * rank), WHITE)


for rank in range(1, 6):
    picture(f"ntent{rank}.png", 10, 14, rank, -1)(draw_segment)
    if rank < 5:
        picture(f"ntent{rank}R.png", 10, 14, rank, 1)(draw_segment)


def draw_flowing_tentacle(canvas, root, length, sweep, phase):
    """A tentacle in one piece, waving as it trails `sweep` units to the side."""
    spine = []
    for step in range(17):
        along = step / 16
        wave = math.sin(phase + along * length / 11) * 5 * along**0.7
        spine.append((root + sweep * along**1.5 + wave, 9 + length * along, 3.5 - 1.9 * along))
    tones = canvas.linear([(0, FRILL.base), (0.3, TENTACLE_PINK), (1, "#ffd6f6")])
    with marked_body(canvas, limb(spine), PINK, 0.9, 1.5, tones):
        shine = [(x - radius * 0.35, y) for x, y, radius in spine[2:]]
        stroke(canvas, smooth(shine, False), WHITE, 0.9, 0.7)
        for x, y, radius in spine[3::2]:
            fill(canvas, oval(x + radius * 0.25, y, radius * 0.3), WHITE, 0.85)


def draw_blorbert(canvas, x=0, y=0, scale=1, angle=0, sweep=0, length=80, gaze=(0, 0.15)):
    """The whole hero, his head's centre at (x, y). At scale 1 he is as big as in the game."""
    with placed(canvas, x, y, angle, scale):
        for i, root in enumerate(TENTACLE_ROOTS):
            reach = length * (1 if i in (1, 2) else 0.76)
            draw_flowing_tentacle(canvas, root, reach, sweep + root * 1.1, i * 0.7)
        draw_head(canvas, gaze)
