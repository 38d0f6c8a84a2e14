"""The log and the twig."""

from canvas import picture, smooth
from palette import SAND, WOOD

from .brush import body, fill, groove, mix, oval, rounded, stroke
from .geometry import corners
from .seaweeds import KELP, blade, swaying


def bark(canvas, outline, grain):
    across = [(0, WOOD.light), (0.45, mix(WOOD.base, WOOD.light, 0.3)), (1, WOOD.shade)]
    paint = canvas.linear(across, end=(1, 0))
    with body(canvas, rounded(corners(outline), 3), WOOD, 2.2, 1.3, paint):
        for streak in grain:
            groove(canvas, smooth(corners(streak), False), WOOD, 0.8, 0.5)


def sawn_end(canvas, middle, rx, ry, turn=0):
    canvas.solid(oval(middle, rx, ry, turn), SAND._replace(outline=WOOD.outline), 1)
    canvas.add(
        stroke(oval(middle, rx * 0.58, ry * 0.55, turn), WOOD.base, 0.6),
        fill(oval(middle, rx * 0.18, ry * 0.2, turn), WOOD.base),
    )


@picture("log.png", 29, 138)
def log(canvas):
    outline = "-13,67 -10,34 -8,3 -9.5,-30 -9,-65 8.5,-64 10,-32 13.6,5 9,36 5,67.6 -4,68"
    grain = (
        "-4,-57 -4.5,-40 -3,-22", "3,-54 3.5,-36 6,-16", "-3,-14 -4,2 -3,16 -5,34",
        "2,-12 -1,3 1,17", "8,-8 10,4 7,20", "2,25 0,44 -1,62", "-6,42 -7,52 -8,62",
    )  # fmt: skip
    bark(canvas, outline, grain)
    sawn_end(canvas, (-0.3, -64), 8.8, 3.9, 3)
    canvas.add(stroke(oval((4.5, 4), 3, 5), WOOD.outline, 0.8, 0.7))
    canvas.add(fill(oval((4.5, 4), 1.4, 2.8), WOOD.outline, 0.8))


@picture("twig.png", 29, 138)
def twig(canvas):
    outline = (
        "-10,63 -8,34 -9.5,4 -9,-26 -13,-66 -5,-65 -2,-28 -2,-12 5,-31 11,-27 -1,4 -1,34 -3,67"
    )
    grain = (
        "-8,-56 -6.5,-42 -5.5,-24", "-6,-8 -5.5,8 -5,26", "-4.5,36 -5,46 -6.5,59", "4,-20 -1,-6",
    )  # fmt: skip
    blade(canvas, swaying((-4, -42), (7, -62), 3), 3.4, KELP)
    bark(canvas, outline, grain)
    sawn_end(canvas, (-9, -65.5), 4, 2.2, 4)
    sawn_end(canvas, (8, -29), 3.5, 2, 32)
