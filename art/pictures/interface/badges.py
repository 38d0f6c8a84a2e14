"""A badge for each finished job site, and the window's icon."""

from canvas import picture
from creatures.brush import placed
from creatures.clam import draw_clam
from creatures.hero import draw_blorbert
from creatures.jumping_crab import draw_jumping_crab
from creatures.starfish import draw_starfish
from interface.cast import bubbles, coral, place, plant, seed, stand
from interface.lettering import caption
from interface.stage import LAGOON, halo, sand, seascape, water
from palette import BASALT, BLUE, GOLD, GREEN, ORANGE, RED, ROSE, SKY, TEAL, VIOLET, WHITE

FLOOR = 24


def safe_harbor(canvas):
    sand(canvas, FLOOR)
    plant(canvas, (coral("B"), -38, 32, 38), (coral("C"), 40, 33, 32))
    draw_blorbert(canvas, 0, -19, 0.85, length=38)
    bubbles(canvas, (38, -30, 10), (45, -44, 6), (-40, -36, 8))


def starfish_beach(canvas):
    sand(canvas, 4)
    plant(canvas, ("seaweedE", -47, 8, 46), (coral("E"), 36, 10, 40), ("urchin_r", -27, 6, 24))
    for kind, x, y in (("B", -20, -34), ("A", 2, -42), ("D", 22, -40)):
        seed(canvas, kind, x, y, 15, x)
    with placed(canvas, -1, 15, 0, 1.02):
        draw_starfish(canvas, VIOLET)


def rock_jetty(canvas):
    sand(canvas, FLOOR)
    plant(canvas, ("rockC", 44, 34, 62), ("rockA", -48, 34, 44), ("rockH", -4, 42, 42))
    stand(canvas, "crabR0001", -5, 9, 56)


def sargasso_sea(canvas):
    sand(canvas, FLOOR)
    plant(
        canvas,
        ("seaweedH", -26, 32, 92, -4), ("seaweedI", 30, 32, 70, 6),
        ("seaweedM", -46, 36, 84), ("seaweedD", 48, 36, 80),
    )  # fmt: skip
    with placed(canvas, -6, 6, 0, 0.88):
        draw_jumping_crab(canvas)


def gulf_stream(canvas):
    for x, y in ((-66, -40), (-20, -46), (-72, -8), (-10, 10)):
        canvas.add(
            f'<path d="M{x},{y}q18,-7 36,0t30,0c8,-5 0,-14 -5,-8" fill="none" '
            f'stroke="{SKY.light}" stroke-width="2" opacity=".5"/>'
        )
    sand(canvas, FLOOR)
    plant(canvas, ("seaweedA", -50, 34, 52, 38), ("seaweedF", 22, 34, 42, 48))
    draw_blorbert(canvas, 16, -16, 0.76, angle=62, length=68)


def lava_bay(canvas):
    halo(canvas, 0, -24, 60, ORANGE.base, 0.8)
    sand(canvas, FLOOR, BASALT)
    plant(canvas, ("volcano", -36, 32, 40), ("volcano", 38, 32, 34), ("volcano", 0, 38, 68))
    for x, y, size in ((-28, -34, 28), (29, -32, 32), (2, -44, 17)):
        place(canvas, "lava", x, y, size, x / 2)


def crab_cake_reef(canvas):
    sand(canvas, FLOOR - 6)
    plant(canvas, (coral("G"), -38, 22, 52), (coral("I"), 38, 22, 50))
    with placed(canvas, 0, -6, 0, 0.76):
        draw_clam(canvas, 32)
    seed(canvas, "A", 1, -34, 20)
    plant(canvas, ("crabR0001", -36, 38, 32), ("crabR0006", 38, 38, 32))


def atlantis(canvas):
    halo(canvas, 0, -6, 56, GOLD.light, 0.8)
    sand(canvas, FLOOR)
    for x in (-34, -19, 19, 34):
        stand(canvas, "pillar", x, 18, 48)
    place(canvas, "roof", 0, -38, 22)
    stand(canvas, "stairs", 0, 36, 22)
    seed(canvas, "A", 0, -6, 22)
    plant(canvas, (coral("F"), -48, 36, 30), (coral("B"), 48, 36, 28))


def frame(canvas):
    """A golden mount that runs to the picture's edge, since a JPEG has no clear corners."""
    window = "M-40,-57H40Q57,-57 57,-40V40Q57,57 40,57H-40Q-57,57 -57,40V-40Q-57,-57 -40,-57Z"
    sheen = (GOLD.light, GOLD.base, GOLD.light, GOLD.base, GOLD.shade)
    stops = [(i / 4, tone) for i, tone in enumerate(sheen)]
    canvas.add(
        f'<path d="M-64,-64H64V64H-64Z{window}" fill-rule="evenodd" '
        f'fill="{canvas.linear(stops, end=(1, 1))}" stroke="{GOLD.outline}" stroke-width="1.8"/>'
    )
    for x, y in ((-57, -57), (57, -57), (-57, 57), (57, 57)):
        canvas.add(
            f'<circle cx="{x}" cy="{y}" r="2.8" fill="{canvas.lit(SKY)}" '
            f'stroke="{GOLD.outline}" stroke-width=".8"/>'
        )


def ribbon(canvas, words, hue):
    cloth = canvas.linear([(0, hue.base), (1, hue.shade)])
    canvas.add(
        f'<path d="M-62,33Q0,37 62,33L58,42.5L62,52Q0,57 -62,52L-58,42.5Z" fill="{cloth}" '
        f'stroke="{hue.outline}" stroke-width="1.3"/>'
        f'<path d="M-57,35.5Q0,39 57,35.5" fill="none" stroke="{hue.light}" opacity=".8"/>'
    )
    caption(canvas, words, 0, 49.4, 13.5, hue.outline)


def badge(canvas, site, tones, hue, scene):
    seascape(canvas, tones, FLOOR)
    scene(canvas)
    frame(canvas)
    ribbon(canvas, site, hue)


for stem, *look in [
    ("saferharbor", "Safe Harbor", LAGOON, ROSE, safe_harbor),
    ("starfish", "Starfish Beach", ("#6af0d2", "#1fb3ad", "#0d6d7c"), ORANGE, starfish_beach),
    ("rockjetty", "Rock Jetty", ("#a9e2f7", "#5aa5dc", "#2c5c9c"), BLUE, rock_jetty),
    ("sargasso", "Sargasso Sea", ("#8fdc8e", "#2b9070", "#0e4640"), GREEN, sargasso_sea),
    ("gulfstream", "Gulf Stream", ("#3d94e8", "#1d50b4", "#111f68"), SKY, gulf_stream),
    ("lava", "Lava Bay", ("#c8566a", "#8a2a48", "#421428"), RED, lava_bay),
    ("crabcake", "Crab Cake Reef", ("#a9c4b8", "#5f8894", "#2f4562"), TEAL, crab_cake_reef),
    ("atlantis", "Atlantis", ("#4fcfd8", "#5662cc", "#45217f"), VIOLET, atlantis),
]:
    picture(f"badge_{stem}.jpg", 128, 128, *look)(badge)


@picture("icon.png", 128, 128)
def icon(canvas):
    """Mostly face, so that it is still Blorbert at 16 pixels."""
    tile = "M-34,-61H34Q61,-61 61,-34V34Q61,61 34,61H-34Q-61,61 -61,34V-34Q-61,-61 -34,-61Z"
    canvas.add(f'<g clip-path="{canvas.clip(tile)}">')
    water(canvas, LAGOON)
    halo(canvas, 0, -8, 70, WHITE, 0.5)
    draw_blorbert(canvas, 0, 6, 1.6, angle=6, length=44)
    canvas.add("</g>", f'<path d="{tile}" fill="none" stroke="{SKY.outline}" stroke-width="3"/>')
