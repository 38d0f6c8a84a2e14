"""The full screens, composed around the buttons and labels that the game puts on them."""

from canvas import picture
from creatures.brush import placed
from creatures.hero import draw_blorbert
from creatures.starfish import draw_starfish
from interface.cast import bubbles, coral, place, plant, seed, shadow
from interface.lettering import caption, heading, logo, text
from interface.stage import DUSK, LAGOON, halo, sand, seascape
from palette import GOLD, SKY, VIOLET, WHITE

FLOOR = 130

CREDITS = [
    ("Made by", "the Gullywump developers"),
    ("Pictures, music and words", "made for this game"),
    ("Blorbert’s voice", "synthesised"),
    ("Built with", "SDL, Box2D and SQLite"),
    ("Lettered in", "the font Cherry Bomb"),
]


def starfish(canvas, x, y, scale, hue):
    shadow(canvas, x, y + 13 * scale, 52 * scale)
    with placed(canvas, x, y, 0, scale):
        draw_starfish(canvas, hue)


def hero(canvas, x, y, scale, **pose):
    halo(canvas, x, y - 8 * scale, 62 * scale, "#ffe9fb", 0.55)
    draw_blorbert(canvas, x, y, scale, **pose)


def panel(canvas, left, top, right, bottom):
    """Dark glass, on which white words read."""
    glass = canvas.linear([(0, "#0a3478", 0.62), (1, "#071f55", 0.78)])
    rim = canvas.linear([(0, WHITE, 0.85), (1, SKY.base, 0.45)], end=(0.6, 1))
    canvas.add(
        f'<rect x="{left}" y="{top}" width="{right - left}" height="{bottom - top}" rx="20" '
        f'fill="{glass}" stroke="{rim}" stroke-width="1.6"/>'
    )


def menu_sea(canvas):
    """Darker than the lagoon, above all at the top right, under the white "Main Menu"."""
    seascape(canvas, DUSK, FLOOR + 8, light=0.2)
    halo(canvas, 200, -160, 130, DUSK[2], 0.6)
    sand(canvas, FLOOR + 8)


@picture("splash.jpg", 480, 320)
def splash(canvas):
    seascape(canvas, LAGOON, FLOOR)
    sand(canvas, FLOOR)
    plant(
        canvas,
        ("seaweedM", -222, 138, 150), ("seaweedD", -190, 136, 112, 8),
        ("seaweedA", 224, 138, 156), ("seaweedL", 190, 136, 112, -8),
        (coral("G"), -150, 138, 84, 4), (coral("I"), 152, 138, 80, -4),
        (coral("B"), -94, 140, 54, 6), (coral("E"), 98, 140, 58, -5),
        (coral("C"), -204, 154, 60), (coral("A"), -136, 154, 36),
        (coral("F"), 208, 156, 68), (coral("H"), 146, 155, 36),
    )  # fmt: skip
    hero(canvas, 0, 30, 1.65, length=44)
    for kind, x, y, turn in (("B", -92, 18, -20), ("A", -68, 60, 12), ("D", 68, 60, -10),
                             ("E", 92, 18, 18)):  # fmt: skip
        seed(canvas, kind, x, y, 26, turn)
    bubbles(canvas, (-136, 18, 13), (-148, -4, 8), (140, 24, 10), (152, 2, 15), (190, -128, 12))
    logo(canvas, 0, -82, 0.9)


@picture("loading.jpg", 480, 320)
def loading(canvas):
    seascape(canvas, LAGOON, FLOOR + 10)
    sand(canvas, FLOOR + 10)
    plant(
        canvas,
        ("seaweedJ", -218, 150, 128), ("seaweedE", -186, 150, 58, 8),
        ("seaweedF", 222, 150, 120), (coral("B"), 184, 152, 58), (coral("D"), -156, 154, 36),
    )  # fmt: skip
    for kind, x, y in (("C", -64, -55), ("D", -64, 0), ("A", -2, 38)):
        seed(canvas, kind, x, y, 28, x / 4)
    hero(canvas, 56, -52, 1.6, angle=58, sweep=-6, length=66, gaze=(0.3, -0.3))
    bubbles(canvas, (-112, 6, 15), (-142, -22, 10), (-160, 14, 7), (132, -104, 16))
    heading(canvas, "Loading...", 0, 104, 46)


@picture("home_bg.jpg", 480, 320)
def home(canvas):
    seascape(canvas, LAGOON, FLOOR)
    sand(canvas, FLOOR)
    plant(
        canvas,
        ("seaweedM", -228, 138, 128), ("seaweedA", 226, 138, 150), ("seaweedD", 186, 136, 104, -5),
        (coral("G"), 204, 142, 76), (coral("B"), -36, 140, 62), (coral("C"), -208, 154, 50),
        (coral("A"), 224, 160, 36), (coral("H"), 182, 156, 27), (coral("D"), -74, 146, 32),
    )  # fmt: skip
    starfish(canvas, -128, 143, 0.8, GOLD)
    hero(canvas, -160, -8, 2.05, angle=9, sweep=6, length=46, gaze=(0.35, 0.1))
    seed(canvas, "A", -117, 85, 32, -14)
    bubbles(canvas, (-70, 8, 15), (-52, 28, 8), (-226, -76, 12), (-216, -96, 7), (214, -130, 14),
            (196, -146, 8))  # fmt: skip
    logo(canvas, 71, -68, 0.68)
    caption(canvas, "Bring the reef back to life!", 80, -6, 17, SKY.outline)


@picture("options_bg.jpg", 480, 320)
def options(canvas):
    menu_sea(canvas)
    plant(canvas, ("seaweedM", -224, 146, 132), ("seaweedA", 230, 148, 110))
    panel(canvas, -54, -84, 214, 114)
    heading(canvas, "Options", 80, -80, 44)
    plant(
        canvas,
        (coral("E"), -92, 148, 60), (coral("F"), -196, 156, 54), (coral("A"), -62, 158, 28),
        (coral("H"), 198, 158, 32),
    )  # fmt: skip
    starfish(canvas, 84, 142, 0.8, VIOLET)
    hero(canvas, -142, -34, 1.7, angle=7, length=62, gaze=(0.45, 0.1))
    bubbles(canvas, (-84, -104, 14), (-96, -128, 9), (-208, -76, 10))


@picture("credits_bg.jpg", 480, 320)
def credits(canvas):
    menu_sea(canvas)
    plant(canvas, ("seaweedM", -230, 148, 120), ("seaweedA", 232, 148, 124))
    panel(canvas, -216, -112, 48, 126)
    heading(canvas, "Credits", -84, -104, 44)
    for row, (role, name) in enumerate(CREDITS):
        y = -73 + row * 40.5
        canvas.add(
            text(role, -84, y, 13, f'fill="{GOLD.base}"'),
            text(name, -84, y + 18, 17, f'fill="{WHITE}"'),
        )
    plant(
        canvas,
        (coral("B"), -212, 158, 50), (coral("A"), -172, 158, 24), (coral("C"), 42, 156, 40),
        ("crabR0001", -70, 158, 32),
    )  # fmt: skip
    hero(canvas, 146, -56, 1.2, angle=-8, length=54, gaze=(-0.45, 0.1))
    place(canvas, "plankton_1", 82, -34, 28, -12)
    place(canvas, "plankton_1R", 208, -76, 28, 14)
    bubbles(canvas, (92, -86, 12), (82, -106, 7))
