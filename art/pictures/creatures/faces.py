"""Eyes and mouths. Friends are wide-eyed and smiling; hazards scowl."""

from canvas import polygon
from creatures.brush import fill, inside, oval, placed, stroke, thorn
from palette import INK, ROSE, WHITE

THROAT = "#6b1445"


def eye(canvas, x, y, radius, hue, gaze=(0, 0), iris=None, pupil=0.66):
    """A wide, bright eye. `gaze` runs from -1 to 1 on each axis."""
    with placed(canvas, x, y, scale=radius):
        ball = oval(0, 0, 1, 1.16)
        fill(canvas, ball, canvas.linear([(0, "#d9d4f5"), (0.35, WHITE)]))
        with inside(canvas, ball), placed(canvas, gaze[0] * 0.3, gaze[1] * 0.3, scale=pupil):
            if iris:
                tones = [(0.15, iris.outline), (0.65, iris.shade), (1, iris.base)]
                fill(canvas, oval(0, 0, 1, 1.14), canvas.linear(tones))
                fill(canvas, oval(0, -0.06, 0.64, 0.74), INK)
            else:
                fill(canvas, oval(0, 0, 1, 1.14), INK)
            fill(canvas, oval(-0.36, -0.48, 0.38), WHITE)
            fill(canvas, oval(0.42, 0.42, 0.17), WHITE, 0.9)
        stroke(canvas, ball, hue.outline, min(0.9 / radius, 0.24))


def glaring_eye(canvas, x, y, radius, hue, mirrored=False, white=WHITE):
    """The eye on the left of a scowl, or mirrored the one on the right."""
    with placed(canvas, x, y, scale=radius, mirrored=mirrored):
        ball = "M-0.86,-0.68L1,0.05A1,1.05 0 1 1 -0.86,-0.68Z"
        fill(canvas, ball, white)
        with inside(canvas, ball):
            fill(canvas, oval(0.2, 0.22, 0.44, 0.52), INK)
            fill(canvas, oval(0.06, 0.14, 0.14), WHITE)
        stroke(canvas, ball, hue.outline, min(0.8 / radius, 0.24))
        fill(
            canvas,
            polygon([(-1.1, -1.05), (1.15, -0.1), (1.08, 0.12), (-1.15, -0.72)]),
            INK,
            1,
            INK,
            0.14,
        )


def scowl(canvas, x, y, spacing, radius, hue, white=WHITE):
    """A pair of glaring eyes, each `spacing` from x."""
    for side in (-1, 1):
        glaring_eye(canvas, x + side * spacing, y, radius, hue, side > 0, white)


def smile(canvas, x, y, half_width, hue):
    """A small open smile, hanging from y."""
    with placed(canvas, x, y, scale=half_width):
        mouth = "M-1,0Q0,0.3 1,0C0.8,1.3 -0.8,1.3 -1,0Z"
        fill(canvas, mouth, THROAT)
        with inside(canvas, mouth):
            fill(canvas, oval(0.1, 1, 0.6, 0.42), ROSE.base)
        stroke(canvas, mouth, hue.outline, 0.5 / half_width)


def snarl(canvas, x, y, half_width, hue):
    """A downturned mouth full of pointed teeth."""
    with placed(canvas, x, y, scale=half_width):
        mouth = "M-1,0.3C-0.8,-0.55 0.8,-0.55 1,0.3Q1,0.5 0.7,0.42Q0,0.24 -0.7,0.42Q-1,0.5 -1,0.3Z"
        fill(canvas, mouth, INK)
        with inside(canvas, mouth):
            for across in (-0.6, -0.2, 0.2, 0.6):
                drop = abs(across) * 0.25
                fill(canvas, thorn((across, drop - 0.42), (across, drop + 0.16), 0.48), WHITE)
        stroke(canvas, mouth, hue.outline, 0.6 / half_width)


def blush(canvas, x, y, spacing, radius):
    paint = canvas.radial([(0, "#ff5f9c", 0.8), (0.6, "#ff5f9c", 0.55), (1, "#ff5f9c", 0)])
    for side in (-1, 1):
        fill(canvas, oval(x + side * spacing, y, radius, radius * 0.68), paint)
