"""Sea urchins: a scowl in a ball of needles."""

from canvas import picture
from creatures.brush import between, fill, gloss, marked_body, oval, polar, thorn
from creatures.faces import scowl, snarl
from palette import BLUE, GOLD, RED, VIOLET, WHITE

HUES = {"p": VIOLET, "b": BLUE, "r": RED, "y": GOLD}


def draw_needles(canvas, hue, angles, reach, colour):
    for angle in angles:
        x, y = polar(angle, reach)
        root, tip = (x * 7, 1.5 + y * 5), (x * 17, 1.5 + y * (14 if y < 0 else 11))
        fill(canvas, thorn(root, tip, 4), colour, 1, hue.outline, 0.6)
        fill(canvas, thorn(between(root, tip, 0.55), between(root, tip, 0.94), 1.2), WHITE, 0.9)


def draw_urchin(canvas, hue):
    draw_needles(canvas, hue, range(0, 360, 24), 1, hue.shade)
    draw_needles(canvas, hue, range(12, 360, 24), 0.88, hue.base)
    with marked_body(canvas, oval(0, 1.5, 10.4, 7.8), hue, 0.8, 1.6):
        gloss(canvas, -4, -4, 2.6, 0.9, -18, 0.7)
        for x, y in ((-8, 4), (-6, 6.6), (8, 4), (6, 6.6), (2, -4.4), (5, -3.6)):
            fill(canvas, oval(x, y, 0.6), hue.outline, 0.4)
    scowl(canvas, 0, 0.6, 3.9, 2.9, hue)
    snarl(canvas, 0, 6, 3, hue)


for letter, hue in HUES.items():
    picture(f"urchin_{letter}.png", 35, 26, hue)(draw_urchin)
