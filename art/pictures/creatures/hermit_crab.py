"""The zombie hermit crab: a skull of a head that drags a mouldy whelk shell about.

It walks both ways and swings the shell over its head to turn round, so the face looks straight
out and the shell has no right way up.
"""

from canvas import picture
from creatures.brush import body, fill, gloss, glow, limb, marked_body, oval, placed, stroke, thorn
from palette import BONE, INK, LIME, WHITE, Hue

GHOUL = Hue("#f4fbdc", "#c4dca0", "#7fa678", "#2a4636")
CLAW = Hue("#f0c0b4", "#c9848c", "#8f5470", "#43203c")
MOULDY = Hue("#cdb6d8", "#94769f", "#5b4577", "#2a1a42")
SKULL = (
    "M0,-16.5C9,-16.5 13.6,-10.6 13.4,-3.6C13.3,1 11.8,4.6 8.2,6.2L7.4,12.6Q6.8,16 0,16"
    "T-7.4,12.6L-8.2,6.2C-11.8,4.6 -13.3,1 -13.4,-3.6C-13.6,-10.6 -9,-16.5 0,-16.5Z"
)
# Along the shell's axis, from its point to its mouth: x, half length, half girth.
WHORLS = ((-22.5, 3.4, 3.6), (-17.5, 4.6, 8), (-10.5, 6.4, 13), (-1.5, 8.4, 17), (10, 12, 16))


@picture("hermitskull.png", 32, 43)
def draw_skull(canvas):
    for feeler in (
        [(-4, -14, 1.2), (-6, -18.6, 0.9), (-11, -19.6, 0.5)],
        [(4, -14, 1.2), (7.4, -19, 0.9), (11.6, -17.6, 0.7), (12.6, -14.6, 0.4)],
    ):
        body(canvas, limb(feeler), GHOUL, 0.7, 0.5)
    with marked_body(canvas, SKULL, GHOUL, 1.1, 2.2):
        gloss(canvas, -6, -12.6, 3.6, 1.3, -28)
        stroke(
            canvas,
            "M1.6,-16.4Q3.4,-12.4 8.6,-10.6M1.2,-13.6L4,-15M3.6,-11.2L5.6,-13.4"
            "M6.4,-9.8L7.8,-12.2",
            GHOUL.outline,
            0.6,
        )
    fill(canvas, "M-10.6,-8L-1.4,-4.6C-0.8,3 -12.6,3.6 -10.6,-8Z", INK, 1, GHOUL.shade)
    fill(canvas, "M10.6,-7.4L1.4,-4.4C0.8,2.4 12,3 10.6,-7.4Z", INK, 1, GHOUL.shade)
    for x, y, radius in ((-6, -2.6, 2.6), (6, -2.5, 1.6)):
        glow(canvas, x, y, radius * 1.9, LIME.base, 0.7)
        fill(canvas, oval(x, y, radius), "#eaff6b")
        fill(canvas, oval(x + 0.3, y, radius * 0.36), INK)
    fill(canvas, "M0,1.4L1.8,4.8L0,4.2L-1.8,4.8Z", INK, 1, INK, 0.5)
    fill(canvas, "M-5.8,7.8Q0,6.2 5.8,7.8L5,12.8Q0,13.8 -5,12.8Z", INK)
    for x, y, height in ((-5, 7.2, 2.8), (-2.4, 6.8, 3.6), (2.6, 7.1, 3), (0.1, 11, 2.4)):
        fill(canvas, f"M{x},{y}h2.3v{height}h-2.3Z", BONE.light, 1, GHOUL.outline, 0.45)


def draw_whorl(canvas, x, half_length, girth):
    for side in (-1, 1):
        root, tip = (x - 1, side * girth * 0.8), (x - 3.4, side * (girth * 1.1 + 2))
        fill(canvas, thorn(root, tip, half_length * 0.8), BONE.base, 1, MOULDY.outline, 0.8)
    with marked_body(canvas, oval(x, 0, half_length, girth), MOULDY, 1.1, 1.6):
        for shift, colour in ((0.35, MOULDY.light), (0.75, MOULDY.shade)):
            ridge = oval(x + half_length * shift, 0, half_length, girth * 1.1)
            stroke(canvas, ridge, colour, 1.1, 0.6)
        for across, along, size in ((0.55, -0.4, 0.3), (0.7, -0.05, 0.2), (-0.6, -0.2, 0.17)):
            mould = oval(x + along * half_length, across * girth, size * half_length)
            fill(canvas, mould, LIME.shade, 0.75)
        gloss(canvas, x - half_length * 0.55, -girth * 0.35, girth * 0.22, 0.7, -72, 0.6)


@picture("hermitshell.png", 60, 47)
def draw_shell(canvas):
    with placed(canvas, -0.4, -1.2, -14):
        fill(canvas, thorn((-23, 0), (-29, 0), 4), BONE.base, 1, MOULDY.outline, 0.8)
        for whorl in WHORLS:
            draw_whorl(canvas, *whorl)
        stroke(canvas, "M6,-15L8,-10L5,-6.6L7,-2.6M8,-10L11,-9", MOULDY.outline, 0.8)
        body(canvas, oval(18.6, 1.6, 8, 13.4), MOULDY._replace(base=MOULDY.light), 1, 1.2)
        fill(canvas, oval(19.4, 2, 5.6, 10.6), INK)


@picture("hermitleg3.png", 20, 25)
def draw_leg(canvas):
    body(canvas, limb([(0, -7.5, 3), (4.6, 0.6, 2.6)]), CLAW, 0.9, 1)
    claw = (
        "M3,-1.6C8,-3.4 9.6,3 6,7.6C2.6,11.8 -4,12.4 -9,9.2Q-3.6,8.6 -0.6,6.2"
        "L-6.4,4.6Q-0.6,2.6 3,-1.6Z"
    )
    with marked_body(canvas, claw, CLAW, 0.9, 1.4):
        fill(canvas, oval(-9, 8, 6.4), BONE.base, 0.85)
        stroke(canvas, "M1.4,2Q5,3 6.6,6.4", CLAW.outline, 0.6, 0.7)
        stroke(canvas, "M4,0.2L5.8,0.4", WHITE, 1, 0.8)
