"""The red crab's sideways walk. Played forwards, it walks to the right."""

import math

from canvas import picture
from creatures.brush import body, fill, gloss, limb, marked_body, oval, placed, thorn
from creatures.faces import glaring_eye, snarl
from creatures.pincer import draw_pincer
from palette import ORANGE, RED

FRAMES = 11
GROUND = 18
STRIDE = 3.2
# Hip x, hip y and the middle of the foot's stride, from the hindmost leg to the foremost.
LEGS = ((12, 3, 22.5), (10, 6, 16.5), (6, 8, 10))
CARAPACE = "M0,-8C8,-8 13,-6 15.4,-1C16,7 9,12 0,12S-16,7 -15.4,-1C-13,-6 -8,-8 0,-8Z"


def foot_at(phase):
    """A foot's offset: planted and sliding back for most of the cycle, then swung forward."""
    planted = 0.6
    phase %= 1
    if phase < planted:
        return STRIDE * (1 - 2 * phase / planted), 0
    swing = math.pi * (phase - planted) / (1 - planted)
    return -STRIDE * math.cos(swing), -3.8 * math.sin(swing)


def draw_leg(canvas, side, leg, phase, bob):
    hip_x, hip_y, stance = leg
    slide, lift = foot_at(phase)
    hip = (side * hip_x, hip_y + bob)
    foot = (side * stance + slide, GROUND - 0.4 + lift)
    knee = (side * (stance + 0.4) + slide * 0.5, hip_y + 3.4 + lift * 0.8 + bob / 2)
    shin = ((knee[0] + foot[0]) / 2 + side * 0.9, (knee[1] + foot[1]) / 2)
    body(canvas, limb([(*hip, 1.9), (*knee, 1.7)]), RED, 0.8, 0.8)
    body(canvas, limb([(*knee, 1.8), (*shin, 1.5), (*foot, 0.4)]), RED, 0.8, 0.8)


def draw_arm(canvas, swing):
    body(canvas, limb([(12, 0, 2), (17, -1.6, 1.9), (19, -5, 2)]), RED, 0.8, 0.8)
    with placed(canvas, 19, -8 + 0.6 * swing, 10 + 5 * swing, 0.98):
        draw_pincer(canvas, RED, 16 + 14 * swing)


def draw_torso(canvas):
    for side in (-1, 1):
        body(canvas, limb([(side * 4.6, -6, 1.6), (side * 5.4, -11, 1.5)]), RED, 0.8, 0.6)
        for root, tip in (((9, -5), (12, -9)), ((13, 2), (18, 2.4))):
            spike = thorn((side * root[0], root[1]), (side * tip[0], tip[1]), 4.4)
            fill(canvas, spike, RED.base, 1, RED.outline, 0.8)
    with marked_body(canvas, CARAPACE, RED):
        fill(canvas, oval(0, 12.4, 11.5, 5.4), ORANGE.light, 0.85)
        gloss(canvas, -7.4, -4.2, 4, 1.3, -22, 0.7)
        for x, y, radius in ((7, -4, 1.1), (10.4, -1.6, 0.8), (3.6, -5.2, 0.7), (-11, 1.6, 0.7)):
            fill(canvas, oval(x, y, radius), RED.light, 0.85)
    for side in (-1, 1):
        glaring_eye(canvas, side * 5.4, -13, 4.3, RED, side > 0)
    snarl(canvas, 0, 2, 6, RED)


def draw_red_crab(canvas, phase=0):
    """The crab at a phase of its walk, from 0 to 1."""
    bob = 0.55 * math.sin(4 * math.pi * phase)
    for side in (-1, 1):
        for i, leg in enumerate(LEGS):
            draw_leg(canvas, side, leg, phase + i / 3 + side / 4, bob)
    swing = math.sin(2 * math.pi * phase)
    with placed(canvas, 0, bob, 1.6 * swing):
        for side in (-1, 1):
            with placed(canvas, mirrored=side < 0):
                draw_arm(canvas, side * swing)
        draw_torso(canvas)


for frame in range(FRAMES):
    picture(f"crabR{frame + 1:04}.png", 56, 44, frame / FRAMES)(draw_red_crab)
