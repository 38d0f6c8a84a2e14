"""Words in the game's font: outlined captions, and the bouncing letters of the logo."""

from palette import FONT, GOLD, PINK, VIOLET, WHITE


def text(words, x, y, size, style):
    """One line of text, with its baseline at y."""
    return (
        f'<text x="{x:.2f}" y="{y:.2f}" font-family="{FONT}" font-size="{size}" '
        f'text-anchor="middle" text-rendering="geometricPrecision" {style}>{words}</text>'
    )


def caption(canvas, words, x, y, size, outline, fill=WHITE):
    """Light letters on a dark outline that is thicker underneath, so they read on anything."""
    edge = f'fill="{outline}" stroke="{outline}" stroke-width="{size * 0.17:.2f}"'
    canvas.add(
        text(words, x, y + size * 0.055, size, edge),
        text(words, x, y, size, edge),
        text(words, x, y, size, f'fill="{fill}"'),
    )


def candy(canvas, hue, top, bottom):
    """The fill of display lettering that stands between the two heights."""
    stops = [(0, WHITE), (0.25, hue.light), (0.6, hue.base), (1, hue.shade)]
    return canvas.linear(stops, (0, top), (0, bottom), "userSpaceOnUse")


def heading(canvas, words, x, y, size):
    fill = candy(canvas, GOLD, y - size * 0.8, y + size * 0.15)
    caption(canvas, words, x, y, size, VIOLET.outline, fill)


# letter, x of its middle, baseline, size, tilt, hue
LOGO = [
    ("G", -188, 16, 108, -9, GOLD),
    ("u", -128, 8, 88, -5, GOLD),
    ("l", -91, 2, 88, -4, GOLD),
    ("l", -64, -3, 88, 2, GOLD),
    ("y", -26, -3, 88, 0, GOLD),
    ("w", 30, -3, 88, -1, PINK),
    ("u", 85, 1, 88, 5, PINK),
    ("m", 141, 6, 88, 3, PINK),
    ("p", 199, 13, 88, 9, PINK),
]


def logo(canvas, x, y, scale):
    """The game's name, 470 units wide at scale 1, bobbing along an arch."""

    def letters(style, drop=0):
        for letter, across, baseline, size, tilt, hue in LOGO:
            spot = f'transform="translate({across} {baseline + drop}) rotate({tilt})"'
            canvas.add(text(letter, 0, 0, size, f"{spot} {style(hue, size)}"))

    def rim(colour, width):
        return lambda hue, size: f'fill="{colour}" stroke="{colour}" stroke-width="{width}"'

    def jelly(hue, size):
        fill = candy(canvas, hue, -size * 0.78, size * 0.1)
        return f'fill="{fill}" stroke="{hue.light}" stroke-width="1.2"'

    canvas.add(f'<g transform="translate({x} {y}) scale({scale})">')
    canvas.add(f'<g opacity=".4" filter="{canvas.blur(5)}">')
    letters(rim("#062a5e", 22), drop=11)
    canvas.add("</g>")
    for drop in (5, 0):
        letters(rim(WHITE, 19), drop)
    for drop in (5, 2.5, 0):
        letters(rim(PINK.outline, 11), drop)
    letters(lambda hue, size: f'fill="{hue.shade}"', drop=2.5)
    letters(jelly)
    canvas.add("</g>")
