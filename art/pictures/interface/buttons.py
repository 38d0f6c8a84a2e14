"""Buttons and the heads-up display: glossy sweets, each with a word, a number or a symbol."""

from canvas import picture
from interface.lettering import caption
from palette import BLUE, DEEP_SEA, GOLD, GREEN, ORANGE, ROSE, SKY, TEAL, VIOLET, WHITE

# Symbols are drawn about the origin, 20 units across: (filled path, stroked path).
PLAY = ("M-5,-7.5L8,0L-5,7.5Z", "")
PAUSE = ("M-6.5,-7h3.5v14h-3.5ZM3,-7h3.5v14h-3.5Z", "")
AGAIN = ("M8.6,-8.6V-1.6H1.6Z", "M6.2,4.4A7.2,7.2 0 1 1 4.6,-5.2")
FORWARD = ("M-8.5,-2.6H0V-8L9,0L0,8V2.6H-8.5Z", "")
BACKWARD = ("M8.5,-2.6H0V-8L-9,0L0,8V2.6H8.5Z", "")
CROSS = ("", "M-6,-6L6,6M6,-6L-6,6")
GRID = ("M-7.5,-7.5h5v5h-5ZM2.5,-7.5h5v5h-5ZM-7.5,2.5h5v5h-5ZM2.5,2.5h5v5h-5Z", "")
HEART = ("M0,8C-14,-1 -6,-12 0,-4C6,-12 14,-1 0,8Z", "")
SPEECH = ("M-4,-7H4Q9,-7 9,-2V-1Q9,4 4,4H0L-5.5,8.5L-4.5,4Q-9,4 -9,-1V-2Q-9,-7 -4,-7Z", "")
PODIUM = ("M-9.5,8V-1h3.6V8ZM-1.8,8V-8h3.6V8ZM5.9,8V2.5h3.6V8Z", "")
CUP = (
    "M-5,-8H5V-3Q5,2 .6,3V6.5H4.5V8H-4.5V6.5H-.6V3Q-5,2 -5,-3Z"
    "M-5,-6H-9.5Q-9.5,0 -4,.6L-4.2,.5Q-9.3,-.2 -9.3,-5.9Z"
    "M5,-6H9.5Q9.5,0 4,.6L4.2,.5Q9.3,-.2 9.3,-5.9Z",
    "",
)
NOTES = (
    "M-3.4,5.5a2.8,2.3 0 1 0 0,.1V-4L7,-6V3.5a2.8,2.3 0 1 0 0,.1V-8.5L-3.4,-6.4Z",
    "",
)
COG = (
    "",
    "M5,0A5,5 0 1 1 5,-.1M0,-6V-8M0,6V8M5.2,-3L6.9,-4M-5.2,3L-6.9,4M5.2,3L6.9,4M-5.2,-3L-6.9,-4",
)

LIP = 3.5  # how far a button stands above the picture behind it


def symbol(canvas, paths, x, y, scale, hue):
    """A white symbol, outlined like the captions beside it."""
    filled, stroked = paths
    for colour, spread, drop in ((hue.outline, 3.4, 1.2), (hue.outline, 3.4, 0), (WHITE, 0, 0)):
        canvas.add(
            f'<g transform="translate({x} {y + drop}) scale({scale})" stroke="{colour}">'
            f'<path d="{filled}" fill="{colour}" stroke-width="{1.8 + spread}"/>'
            f'<path d="{stroked}" fill="none" stroke-width="{3.8 + spread}"/></g>'
        )


def sweet(canvas, hue, corner=None, pressed=False):
    """Fills the canvas with a glossy button, and returns the y of the middle of its face."""
    lip = min(LIP, canvas.height / 14)
    width, height = canvas.width - 3, canvas.height - 4 - lip
    corner = corner or height / 2
    left, rest = -width / 2, -canvas.height / 2 + 1.5
    top = rest + (lip * 0.8 if pressed else 0)

    def slab(y, style, inset=0.0, tall=height):
        canvas.add(
            f'<rect x="{left + inset}" y="{y + inset}" width="{width - 2 * inset}" '
            f'height="{tall - 2 * inset}" rx="{corner - inset}" {style}/>'
        )

    face = canvas.linear([(0, hue.light), (0.42, hue.base), (1, hue.shade)])
    rim = canvas.linear([(0, WHITE, 0.9), (0.45, WHITE, 0.05), (1, hue.light, 0.7)])
    gloss = canvas.linear([(0, WHITE, 0.4), (0.46, WHITE, 0.16), (0.48, WHITE, 0)])
    whole = rest + lip + height - top
    slab(top + 2, f'fill="{DEEP_SEA}" opacity=".3"', tall=whole)
    slab(top, f'fill="{hue.shade}" stroke="{hue.outline}" stroke-width="1.8"', tall=whole)
    slab(top, f'fill="{hue.outline}" opacity=".5"', tall=whole)
    slab(top, f'fill="{face}"', 0.9)
    slab(top, f'fill="none" stroke="{rim}" stroke-width="1.2"', 1.6)
    slab(top, f'fill="{gloss}"', 3)
    reach = corner - min(5, height / 7)
    canvas.add(
        f'<path transform="translate({left + corner} {top + corner}) scale({reach})" '
        f'd="M-.93,-.37A1,1 0 0 1 -.37,-.93" fill="none" stroke="{WHITE}" opacity=".9" '
        f'stroke-width="{height / 18 / reach:.3f}"/>'
    )
    return top + height / 2


def word_button(canvas, hue, paths, words, size):
    middle = sweet(canvas, hue)
    scale = canvas.height / 52
    symbol_x = -canvas.width / 2 + 27 * scale
    symbol(canvas, paths, symbol_x, middle, scale, hue)
    caption(canvas, words, 13.5 * scale, middle + size * 0.29, size, hue.outline)


def symbol_button(canvas, hue, paths, scale, pressed=False):
    symbol(canvas, paths, 0, sweet(canvas, hue, pressed=pressed) - 0.4, scale, hue)


def level_button(canvas, number):
    middle = sweet(canvas, GOLD, corner=18)
    caption(canvas, number, 0, middle + 12, 38, GOLD.outline)


for name, width, height, *look in [
    ("Bplay_off.png", 150, 52, GOLD, PLAY, "Play", 32),
    ("Boptions_off.png", 150, 52, TEAL, COG, "Options", 23),
    ("Bfenwarble.png", 150, 44, ROSE, HEART, "The Makers", 17.5),
    ("Vedadore.png", 150, 44, VIOLET, NOTES, "The Music", 17.5),
    ("Brestart_off.png", 170, 54, SKY, AGAIN, "Restart", 26),
    ("Bresume_off.png", 170, 54, GREEN, PLAY, "Resume", 26),
    ("Bquit_off.png", 170, 54, ROSE, CROSS, "Quit", 26),
    ("Bjobs_off.png", 124, 42, VIOLET, GRID, "Jobs", 21),
    ("Breplay_off.png", 124, 42, SKY, AGAIN, "Replay", 21),
    ("but_nextlevel.png", 124, 42, GREEN, FORWARD, "Next", 21),
]:
    picture(name, width, height, *look)(word_button)

for name, width, height, *look in [
    ("Bback_off.png", 56, 44, TEAL, BACKWARD, 1.15),
    ("but_next.png", 56, 44, TEAL, FORWARD, 1.15),
    ("icon-facebook.png", 35, 35, ROSE, SPEECH, 0.8),
    ("icon-of.png", 35, 35, ORANGE, PODIUM, 0.76),
    ("icon-gc.png", 35, 35, VIOLET, CUP, 0.8),
    ("GUI_pause_off.png", 34, 34, BLUE, PAUSE, 0.76),
    ("GUI_pause_on.png", 34, 34, GOLD, PAUSE, 0.76, True),
]:
    picture(name, width, height, *look)(symbol_button)

for level in range(1, 9):
    picture(f"but_{level}.png", 58, 58, level)(level_button)


@picture("HUDbg.png", 653, 56)
def hud_strip(canvas):
    """Just enough shade for the white score to read against the bright surface."""
    strengths = [0.42, 0.4, 0.33, 0.21, 0.08, 0]
    fade = canvas.linear([(i / 5, "#06285c", alpha) for i, alpha in enumerate(strengths)])
    canvas.add(f'<rect x="-327" y="-28" width="654" height="56" fill="{fade}"/>')


@picture("GUI_bubble.png", 16, 16)
def shot_icon(canvas):
    """Opaque and outlined, unlike a bubble in the water, since it also lies over sand."""
    canvas.add(
        f'<circle r="7" fill="{canvas.lit(SKY)}" stroke="{SKY.outline}" stroke-width="1.2"/>'
        f'<path d="M4.9,.9A5,5 0 0 1 .4,5" fill="none" stroke="{SKY.light}" stroke-width="1.1"/>'
        f'<ellipse cy="-3.5" rx="2.2" ry="1.4" transform="rotate(-40)" fill="{WHITE}"/>'
    )
