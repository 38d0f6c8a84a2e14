"""Borrows the game's own creatures and scenery, so that they look the same on every screen."""

from copy import copy

from canvas import PICTURES
from creatures.brush import placed
from interface.stage import halo
from palette import GOLD, SAND


def find(stem):
    return next(each for each in PICTURES if each.name == f"{stem}.png")


def place(canvas, stem, x, y, height, turn=0):
    """Draws a picture `height` units tall, with its centre at (x, y)."""
    source = find(stem)
    window = copy(canvas)  # shares the canvas's elements and definitions
    window.width, window.height = source.width, source.height
    with placed(canvas, x, y, turn, height / source.height):
        source.draw(window)


def stand(canvas, stem, x, ground, height, lean=0):
    """Draws a picture with its foot at (x, ground), leaning about that foot."""
    with placed(canvas, x, ground, lean):
        place(canvas, stem, 0, -height / 2, height)


def shadow(canvas, x, y, reach):
    shade = canvas.radial([(0.4, SAND.outline, 0.5), (1, SAND.outline, 0)])
    canvas.add(f'<ellipse cx="{x}" cy="{y}" rx="{reach}" ry="{reach / 6:.1f}" fill="{shade}"/>')


def plant(canvas, *rows):
    """Stands (stem, x, ground, height[, lean]) rows on the sand, back to front, with shadows."""
    for stem, x, ground, height, *lean in rows:
        source = find(stem)
        shadow(canvas, x + 2, ground - 2, 0.55 * height * source.width / source.height)
        stand(canvas, stem, x, ground, height, *lean)


def coral(kind):
    return f"coral{kind}0008"


def seed(canvas, kind, x, y, size, turn=0):
    halo(canvas, x, y, size * 0.95, GOLD.light, 0.9)
    place(canvas, f"seed{kind}", x, y, size, turn)


def bubbles(canvas, *spots):
    for x, y, size in spots:
        place(canvas, "bubble", x, y, size)
