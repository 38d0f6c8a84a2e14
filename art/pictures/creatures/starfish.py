"""The starfish: a head, which is its fifth arm, and four legs that are drawn over it."""

from typing import NamedTuple

from canvas import picture, smooth
from creatures.brush import between, fill, gloss, group, inside, limb, oval, placed, stroke
from creatures.faces import blush, eye, smile
from palette import GOLD, SKY, VIOLET, WHITE

HUES = {"p": VIOLET, "b": SKY, "y": GOLD}


class Leg(NamedTuple):
    """Measured from the starfish's centre. The spine's (x, y, radius) points run root to tip."""

    size: tuple
    centre: tuple
    spine: list


LEGS = {
    "A": Leg(
        (44, 22),
        (-28, 1),
        [(-9, 0.5, 5.6), (-16, 0, 6.2), (-27, 2, 5.6), (-38, 5.4, 4), (-47, 4.4, 2.1)],
    ),
    "B": Leg(
        (48, 22),
        (31, 1),
        [(9, 0.5, 5.6), (16, 0, 6.2), (29, 1.4, 5.6), (41, 4.8, 4), (51.5, 3.4, 2.1)],
    ),
    "D": Leg(
        (36, 25),
        (-14, 4),
        [(-5, 5, 4.6), (-11, 7.4, 5.4), (-17, 10, 4.8), (-23, 12.2, 3.4), (-29, 13, 2)],
    ),
    "E": Leg(
        (36, 25), (15, 4), [(5, 5, 4.6), (11, 7, 5.4), (17.5, 9.2, 4.9), (24, 11, 3.5), (30, 11, 2)]
    ),
}
HEAD = (
    "M0,-13.9C4.6,-13.9 6,-9.6 9.4,-7.2C11.6,-5.8 14.4,-5.4 14.4,0C14.4,7 8,10.6 0,10.6"
    "C-8,10.6 -14.4,7 -14.4,0C-14.4,-5.4 -11.6,-5.8 -9.4,-7.2C-6,-9.6 -4.6,-13.9 0,-13.9Z"
)


def draw_head(canvas, hue):
    tones = [(0, hue.light), (0.42, hue.base), (0.8, hue.base), (1, hue.shade)]
    fill(canvas, HEAD, canvas.linear(tones))
    stroke(canvas, HEAD, hue.outline, 1)
    gloss(canvas, -1.4, -11.2, 1.8, 0.9)
    blush(canvas, 0, 0.2, 7, 2.6)
    for side in (-1, 1):
        eye(canvas, side * 3.7, -4.4, 3.1, hue, (-side * 0.3, 0.1))
    smile(canvas, 0, 0.3, 2.9, hue)


def fading_root(canvas, spine):
    """Melts a leg into the head, so that no seam shows however it bends."""
    start, end = (between(spine[0], spine[1], along)[:2] for along in (0.1, 0.72))
    ramp = canvas.linear([(0, WHITE, 0), (1, WHITE, 1)], start, end, "userSpaceOnUse")
    sheet = f'<rect x="-60" y="-30" width="120" height="60" fill="{ramp}"/>'
    return group(canvas, f'mask="{canvas.define("mask", sheet)}"')


def draw_leg(canvas, leg, hue):
    """Draws a leg where it lies on a resting starfish."""
    shape = limb(leg.spine)
    with fading_root(canvas, leg.spine):
        fill(canvas, shape, hue.base)
        with inside(canvas, shape):
            fill(canvas, limb([(x, y + r * 1.35, r) for x, y, r in leg.spine]), hue.shade, 0.85)
            ridge = [(x, y - r * 0.55) for x, y, r in leg.spine]
            stroke(canvas, smooth(ridge, False), hue.light, 2, 0.65)
            for near, far in zip(leg.spine[1:], leg.spine[2:]):
                for along in (0.25, 0.75) if abs(far[0] - near[0]) > 8 else (0.4,):
                    x, y, radius = between(near, far, along)
                    fill(canvas, oval(x + 0.2, y + 0.4, radius * 0.27), hue.shade)
                    fill(canvas, oval(x, y - 0.1, radius * 0.25), WHITE, 0.95)
                    fill(canvas, oval(x, y + radius * 0.8, 0.7), hue.light, 0.7)
        stroke(canvas, shape, hue.outline, 1)


def draw_lone_leg(canvas, leg, hue):
    with placed(canvas, -leg.centre[0], -leg.centre[1]):
        draw_leg(canvas, leg, hue)


def draw_starfish(canvas, hue):
    """The whole starfish at rest, about 105 by 30."""
    draw_head(canvas, hue)
    for leg in LEGS.values():
        draw_leg(canvas, leg, hue)


for letter, hue in HUES.items():
    picture(f"starfC_{letter}.png", 30, 29, hue)(draw_head)
    for name, leg in LEGS.items():
        picture(f"starf{name}_{letter}.png", *leg.size, leg, hue)(draw_lone_leg)
