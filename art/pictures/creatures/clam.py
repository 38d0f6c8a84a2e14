"""The giant clam: a soft cushion on a rock, between two fanged shells.

The shells are measured from the clam's centre as they stand when shut, so that their fangs mesh.
"""

from typing import NamedTuple

from canvas import picture, smooth
from creatures.brush import (
    between,
    body,
    fill,
    gloss,
    limb,
    marked_body,
    oval,
    placed,
    stroke,
    thorn,
)
from palette import BONE, ORANGE, SLATE, TEAL, VIOLET, WHITE, Hue

NACRE = Hue("#fdf4ff", "#c9b6f0", "#8a70cf", VIOLET.outline)
ROCK = [(-35, 30), (-30, 19), (-21, 13), (-1, 17), (20, 14), (29, 24), (33, 37), (6, 40), (-28, 38)]


class Shell(NamedTuple):
    centre: tuple
    hinge: tuple
    back: list  # the ends of the ribs, from the hinge round to the tip
    lip_x: float
    fang_heights: range
    facing: int  # 1 when the fangs point right


LEFT = Shell(
    (-11, -17),
    (-10, 23),
    [(-17, 27), (-28, 17), (-34, 4), (-33, -11), (-28, -25), (-21, -38), (-13, -49), (-3, -58)],
    -2.5,
    range(-48, 13, 12),
    1,
)
RIGHT = Shell(
    (22, -15),
    (8, 25),
    [(18, 29), (31, 21), (39, 9), (41, -6), (36.5, -21), (30.5, -35), (24, -50), (11, -59.5)],
    7.5,
    range(-54, 19, 12),
    -1,
)


def shell_outline(shell):
    """Path data of a shell whose back swells between one rib and the next."""
    path = "M{},{}".format(shell.lip_x, shell.hinge[1] - 4)
    path += "Q{},32 {},{}".format(shell.lip_x, *shell.back[0])
    for start, end in zip(shell.back, shell.back[1:]):
        x, y = between(start, end, 0.5)
        swell = 0.27 * shell.facing
        x, y = x + (end[1] - start[1]) * swell, y - (end[0] - start[0]) * swell
        path += f"Q{x:.2f},{y:.2f} {end[0]},{end[1]}"
    return path + f"L{shell.lip_x},-50Z"


def draw_ribs(canvas, shell):
    hx, hy = shell.hinge

    def rib(end):
        x, y = between(shell.hinge, end, 0.5)
        return f"M{hx},{hy}Q{x - shell.facing * 3:.2f},{y + 2:.2f} {end[0]:.2f},{end[1]:.2f}"

    for fraction in (0.42, 0.62, 0.82):
        ring = [between(shell.hinge, end, fraction) for end in shell.back + [(shell.lip_x, -58)]]
        stroke(canvas, smooth(ring, False), VIOLET.base, 2.6, 0.25)
    for start, end in zip(shell.back, shell.back[1:]):
        stroke(canvas, rib(between(start, end, 0.55)), WHITE, 2.2, 0.5)
        stroke(canvas, rib(start), NACRE.shade, 3, 0.45)
        stroke(canvas, rib(start), NACRE.outline, 0.8, 0.75)


def draw_shell(canvas, shell):
    for y in shell.fang_heights:
        fang = thorn((shell.lip_x, y), (shell.lip_x + shell.facing * 10.5, y), 10)
        body(canvas, fang, BONE._replace(outline=NACRE.outline), 0.9, 1.2)
    with marked_body(canvas, shell_outline(shell), NACRE, 1.3, 3):
        draw_ribs(canvas, shell)
    top, bottom = shell.back[-1][1] + 1.5, shell.hinge[1] - 6
    lip = []
    for step in range(14):
        ripple = 0.7 * (-1) ** step
        y = top + (bottom - top) * step / 13
        lip.append((shell.lip_x - shell.facing * 0.8 + ripple, y, 2.2))
    with marked_body(canvas, limb(lip), TEAL, 0.9, 1, TEAL.base):
        stroke(canvas, smooth([(x - 0.6, y) for x, y, _ in lip], False), TEAL.light, 0.9)


@picture("clamleft.png", 52, 97, LEFT)
@picture("clamright.png", 52, 97, RIGHT)
def draw_lone_shell(canvas, shell):
    with placed(canvas, -shell.centre[0], -shell.centre[1]):
        draw_shell(canvas, shell)


@picture("clambase.png", 104, 83)
def draw_base(canvas):
    # Low, so that it does not hide an urchin or a seed lying in the clam.
    with marked_body(canvas, "M-21,24C-22,12 -12,8 1,8S23,12 22,24Z", ORANGE, 1.2, 3):
        gloss(canvas, -7, 11.5, 4.4, 1.3, -12)
    with marked_body(canvas, smooth(ROCK), SLATE, 1.3, 3):
        stroke(canvas, "M-30,25Q-27,18 -21,16", WHITE, 1.4, 0.4)
        stroke(canvas, "M-22,30L-17,34L-18,39M22,28L19,33L22,39", SLATE.outline, 0.8, 0.6)
        for x, y in ((-27, 31), (-8, 35.5), (2, 34), (11, 36), (27, 32)):
            fill(canvas, oval(x, y, 1.5, 1), SLATE.shade)
    with marked_body(canvas, limb([(-11, 22, 7), (-1, 22.6, 8.4), (9, 23.6, 7)]), NACRE):
        for x in (-5, -1, 3):
            stroke(canvas, f"M{x},14V32", NACRE.shade, 1)


def draw_clam(canvas, gape=70):
    """The whole clam, each shell swung open by `gape` degrees."""
    draw_base(canvas)
    for shell in (LEFT, RIGHT):
        x, y = shell.hinge
        with placed(canvas, x, y, -shell.facing * gape), placed(canvas, -x, -y):
            draw_shell(canvas, shell)
