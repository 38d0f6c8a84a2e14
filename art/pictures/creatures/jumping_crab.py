"""The jumping crab: a thorny wedge of a body slung between two long, banded legs."""

from canvas import picture, smooth
from creatures.brush import body, fill, gloss, limb, marked_body, oval, placed, stroke, thorn
from creatures.faces import THROAT, eye, glaring_eye, snarl
from creatures.pincer import draw_pincer
from palette import GOLD, ORANGE, RED, WHITE

CARAPACE = [
    (-20, 8), (-12, -3), (0, -11), (14, -13), (25, -8), (28, 4), (22, 15), (4, 18), (-13, 16),
]  # fmt: skip
THORNS = (
    ((-15, 4), (-22, -1)), ((-9, -2), (-14.5, -9)), ((-2, -7), (-5.5, -15.5)),
    ((24, -5), (31, -9)), ((25, 3), (31.2, 2)),
)  # fmt: skip
SPOTS = ((-8, 3, 2.2), (-2, -2, 1.6), (-2.4, 4.4, 1.1), (23, -3, 1.4), (13, -7, 1.2))
SHORT_LEG = (43, 1)  # length, and the knee's offset from the middle line
LONG_LEG = (47, 0)


@picture("jcrabLeg1.png", 11, 43, *SHORT_LEG)
@picture("jcrabLeg2.png", 11, 47, *LONG_LEG)
def draw_leg(canvas, length, knee_x):
    """Serves as thigh and as shin: the knee is at the bottom, the point is the foot or the hip."""
    end = length / 2
    knee = (knee_x, end - 4.5)
    for y in (-6, 2, 10):
        fill(canvas, thorn((1, y + 1), (5, y - 2), 4), GOLD.light, 1, ORANGE.outline, 0.6)
    spine = [(*knee, 2.9), (-0.6, 6, 3.3), (-0.8, -8, 2.8), (0, 6 - end, 1.9), (1, 1.2 - end, 0.6)]
    tones = [(0, ORANGE.shade), (0.5, ORANGE.base), (1, ORANGE.light)]
    shell = canvas.linear(tones, (0, 0), (1, 0))
    with marked_body(canvas, limb(spine), ORANGE, 0.9, 0.6, shell):
        for y in (-7, 1, 9):
            stroke(canvas, f"M-5,{y}Q0,{y - 2} 5,{y}", RED.shade, 2.6, 0.75)
        fill(canvas, oval(0, -end, 6, 8), RED.outline, 0.85)
        stroke(canvas, "M0.6,-11L1,12", WHITE, 0.7, 0.5)
    with marked_body(canvas, oval(*knee, 3.9), ORANGE, 0.9, 0.6):
        gloss(canvas, knee[0] + 0.8, knee[1] + 1.2, 1.4, 0.9, 0, 0.7)


@picture("jcrabBody.png", 64, 49)
def draw_body(canvas, startled=False):
    for root, tip in THORNS:
        fill(canvas, thorn(root, tip, 6.4), GOLD.light, 1, ORANGE.outline, 0.9)
    for x in (8, 20):
        body(canvas, limb([(x - 0.6, -9, 2), (x, -15, 1.8)]), ORANGE, 0.9, 0.8)
    with marked_body(canvas, smooth(CARAPACE), ORANGE, 1.2, 2.6):
        fill(canvas, oval(7, 19, 21, 7.6), GOLD.light, 0.85)
        for x, y, radius in SPOTS:
            fill(canvas, oval(x, y, radius), RED.shade, 0.6)
        gloss(canvas, -1.6, -6.6, 6, 1.4, -28, 0.75)
    if startled:
        for x in (7.4, 20.6):
            eye(canvas, x, -16.5, 6, ORANGE, pupil=0.4)
        fill(canvas, oval(12, 3, 3.6, 4.6), THROAT, 1, ORANGE.outline)
    else:
        glaring_eye(canvas, 8, -17, 5, ORANGE)
        glaring_eye(canvas, 20, -17, 5, ORANGE, mirrored=True)
        snarl(canvas, 12, 1.6, 7.4, ORANGE)
    with placed(canvas, -16.5, 14.5, -92, 1.14):
        draw_pincer(canvas, RED)
    with placed(canvas, 24, 15, -88, 0.98, mirrored=True):
        draw_pincer(canvas, RED)


def draw_legs(canvas, poses):
    """Draws the left thigh and shin, then the right, each at an (x, y, angle)."""
    for leg, pose in zip((SHORT_LEG, LONG_LEG, LONG_LEG, SHORT_LEG), poses):
        with placed(canvas, *pose):
            draw_leg(canvas, *leg)


def draw_jumping_crab(canvas):
    """The whole crab standing, about 105 by 50."""
    draw_legs(canvas, ((-19, -6, 157), (-36, -2, -165), (34, -4, -135), (52, 2, 173)))
    draw_body(canvas)


@picture("jcrabBodySmall.png", 44, 34)
def draw_captive(canvas):
    """The crab in a bubble: startled, with its legs drawn in."""
    with placed(canvas, -1.6, 0.6, scale=0.54):
        draw_legs(canvas, ((-17, -5, 150), (-29, -1, -172), (26, -4, -155), (36, -2, 172)))
        draw_body(canvas, startled=True)
