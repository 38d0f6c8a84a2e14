"""The far picture of each job site: calm water, shafts of light and three depths of scenery.

Everything is placed by column (0 to 311) and row (0 to 800). Play shows rows 30 to 630, and the
sand hides what lies below row 575.
"""

from contextlib import contextmanager
from itertools import count, cycle
from random import Random
from typing import Callable, NamedTuple

from canvas import picture, polygon
from palette import WHITE

from . import silhouettes as far
from .brush import box, fill, group, line, mix, oval, stroke
from .geometry import steps, wave

WIDTH, HEIGHT = 311, 800
WATER_ROWS = (0, 170, 380, 620)
TILE_NUMBERS = count()


class Site(NamedTuple):
    water: tuple  # the colours at WATER_ROWS
    murk: str  # what the nearest scenery tends to
    rays: tuple
    scenery: Callable


def whole():
    return polygon(box(-WIDTH, 0, 2 * WIDTH, HEIGHT))


def by_row(canvas, stops):
    """A paint through (row, colour[, opacity]) stops."""
    scaled = [(row / HEIGHT, *rest) for row, *rest in stops]
    return canvas.linear(scaled, (0, 0), (0, HEIGHT), "userSpaceOnUse")


def ridge(canvas, paint, row, swell, phase, bumps=3):
    """Rolling ground, level with itself a tile further on."""
    crest = [
        (t * WIDTH, row + swell * (wave(t, 1, phase) + 0.45 * wave(t, bumps, 2 * phase)))
        for t in steps(-0.05, 1.05, 111)
    ]
    canvas.add(fill(polygon(crest + [(1.05 * WIDTH, HEIGHT), (-0.05 * WIDTH, HEIGHT)]), paint))


def safe_harbor(canvas, layer, rng):
    with layer(0) as paint:
        ridge(canvas, paint, 470, 14, 0.1)
        for x, height in ((30, 128), (86, 112), (142, 120)):
            far.pier_post(canvas, (x, 500), paint, height)
        far.rope(canvas, (30, 391), (86, 407), paint)
        far.rope(canvas, (86, 407), (142, 399), paint)
        far.shoal(canvas, (225, 265), paint, 11, rng)
    with layer(1) as paint:
        ridge(canvas, paint, 512, 11, 0.55, 2)
        far.anchor(canvas, (226, 512), paint)
        far.grass(canvas, (108, 530), paint, 56)
    with layer(2) as paint:
        ridge(canvas, paint, 552, 7, 0.3)
        far.grass(canvas, (40, 565), paint, 52)
        far.coral_tree(canvas, (160, 552), paint, 36)
        far.grass(canvas, (284, 565), paint, 38)


def starfish_beach(canvas, layer, rng):
    with layer(0) as paint:
        ridge(canvas, paint, 462, 18, 0.6, 2)
        far.turtle(canvas, (90, 300), paint)
        far.shoal(canvas, (235, 170), paint, 7, rng)
        far.star(canvas, (40, 436), paint, 20, -10)
    with layer(1) as paint:
        ridge(canvas, paint, 508, 14, 0.05, 2)
        far.star(canvas, (215, 482), paint, 30, 12)
        far.grass(canvas, (120, 525), paint, 48)
        far.grass(canvas, (142, 520), paint, 34)
    with layer(2) as paint:
        ridge(canvas, paint, 552, 8, 0.7, 2)
        far.star(canvas, (70, 538), paint, 17, -14)
        far.grass(canvas, (280, 560), paint, 44)


def rock_jetty(canvas, layer, rng):
    with layer(0) as paint:
        ridge(canvas, paint, 485, 8, 0.2)
        far.sea_arch(canvas, (95, 490), paint)
        far.shoal(canvas, (240, 235), paint, 9, rng)
    with layer(1) as paint:
        ridge(canvas, paint, 528, 6, 0.5)
        far.boulders(canvas, (235, 520), paint, 4, rng)
    with layer(2) as paint:
        ridge(canvas, paint, 560, 5, 0.9, 5)
        far.boulders(canvas, (70, 560), paint, 2, rng)
        far.grass(canvas, (140, 568), paint, 40)


def sargasso_sea(canvas, layer, rng):
    with layer(0) as paint:
        ridge(canvas, paint, 490, 12, 0.4)
        for x, height in ((20, 300), (95, 220), (160, 340), (245, 250)):
            far.kelp(canvas, (x, 510), paint, height)
        for x, length in ((55, 110), (125, 70), (210, 125), (280, 85)):
            far.kelp(canvas, (x, 0), paint, length, 180)
    with layer(1) as paint:
        ridge(canvas, paint, 528, 9, 0.8)
        for x, height in ((58, 150), (205, 185), (285, 100)):
            far.kelp(canvas, (x, 540), paint, height)
    with layer(2) as paint:
        ridge(canvas, paint, 558, 6, 0.1)
        for x, height in ((20, 50), (128, 68), (240, 44)):
            far.grass(canvas, (x, 570), paint, height)


def gulf_stream(canvas, layer, rng):
    for row in range(70, 480, 34):
        start, phase = rng.uniform(0, WIDTH), row / 400
        flow = [(x, row + 12 * wave(x / WIDTH, 1, phase)) for x in steps(start, start + 230, 40)]
        streak = canvas.linear([(0, WHITE, 0), (0.7, WHITE, 0.08), (1, WHITE, 0)], end=(1, 0))
        with tiled(canvas):
            canvas.add(stroke(line(flow), streak, rng.uniform(2, 7)))
    with layer(0) as paint:
        ridge(canvas, paint, 480, 20, 0.3, 2)
        far.whale(canvas, (110, 372), paint)
        far.shoal(canvas, (245, 190), paint, 17, rng)
    with layer(1) as paint:
        ridge(canvas, paint, 522, 12, 0.75)
        far.kelp(canvas, (180, 540), paint, 90, 38)
        far.kelp(canvas, (215, 540), paint, 66, 44)
    with layer(2) as paint:
        ridge(canvas, paint, 556, 7, 0.2)
        far.kelp(canvas, (40, 570), paint, 66, 42)


def lava_bay(canvas, layer, rng):
    with layer(0) as paint:
        far.cone(canvas, (100, 490), paint, 135)
        ridge(canvas, paint, 488, 8, 0.2, 5)
    far.eruption(canvas, (100, 490), "#ff7a3c", 135)
    with layer(1) as paint:
        far.cone(canvas, (245, 528), paint, 85)
        ridge(canvas, paint, 526, 7, 0.6, 6)
    far.eruption(canvas, (245, 528), "#f2603a", 85)
    with layer(2) as paint:
        ridge(canvas, paint, 556, 7, 0.9, 7)
        far.sponges(canvas, (50, 552), paint, 44)
        far.sponges(canvas, (168, 560), paint, 26)
    for _ in range(26):
        ember = rng.uniform(3, WIDTH - 3), rng.uniform(220, 520)
        canvas.add(fill(oval(ember, rng.uniform(0.5, 1.1)), "#ff9a5c", rng.uniform(0.15, 0.4)))


def crab_cake_reef(canvas, layer, rng):
    with layer(0) as paint:
        ridge(canvas, paint, 462, 12, 0.45, 4)
        far.wreck(canvas, (105, 448), paint)
        far.table_coral(canvas, (250, 470), paint, 56)
        far.shoal(canvas, (240, 270), paint, 12, rng)
    with layer(1) as paint:
        ridge(canvas, paint, 512, 10, 0.9, 5)
        far.coral_tree(canvas, (200, 516), paint, 54)
        far.sponges(canvas, (292, 508), paint, 42)
        far.table_coral(canvas, (50, 520), paint, 44)
    with layer(2) as paint:
        ridge(canvas, paint, 554, 7, 0.2, 6)
        far.coral_tree(canvas, (118, 556), paint, 40)
        far.sponges(canvas, (245, 555), paint, 28)


def atlantis(canvas, layer, rng):
    with layer(0) as paint:
        ridge(canvas, paint, 470, 8, 0.6)
        far.temple(canvas, (95, 445), paint, 1)
        for x, height in ((190, 95), (232, 135), (290, 70)):
            far.tower(canvas, (x, 490), paint, height)
        far.shoal(canvas, (60, 215), paint, 9, rng)
    with layer(1) as paint:
        ridge(canvas, paint, 522, 7, 0.15)
        far.temple(canvas, (240, 516), paint, 0.58)
        far.tower(canvas, (18, 535), paint, 66)
    with layer(2) as paint:
        ridge(canvas, paint, 557, 6, 0.8)
        far.coral_tree(canvas, (120, 560), paint, 38)
        far.grass(canvas, (172, 568), paint, 42)


SUN = ("#e6ffff",)
RAINBOW = ("#ff8ad0", "#ffd978", "#7dffc0", "#78d8ff")
SITES = {
    "blue": Site(("#22a3d6", "#1988c6", "#146cb2", "#0f4f96"), "#082c68", SUN, safe_harbor),
    "bluegr": Site(("#22aaac", "#17949f", "#127c92", "#0d5d7c"), "#063650", SUN, starfish_beach),
    "ltblue": Site(("#509fd6", "#428fca", "#3575b2", "#2a5c96"), "#183660", SUN, rock_jetty),
    "green": Site(
        ("#4aa878", "#278669", "#17665a", "#104c4a"), "#05282e", ("#f0ffb0",), sargasso_sea
    ),
    "dkblue": Site(
        ("#2a70cc", "#1e50ac", "#183a8c", "#12286c"), "#040828", ("#a8d8ff",), gulf_stream
    ),
    "red": Site(("#a04e68", "#7c345a", "#5e244a", "#6c2638"), "#220c24", ("#ffb890",), lava_bay),
    "neut": Site(
        ("#5a9aa8", "#437c92", "#385f7e", "#324668"), "#1c223c", ("#fff0c8",), crab_cake_reef
    ),
    "rainb": Site(("#2fa0c4", "#3878c4", "#4c4ca8", "#57348a"), "#1a0e46", RAINBOW, atlantis),
}


@contextmanager
def tiled(canvas):
    """Repeats what is drawn within a tile to either side, so that it wraps round the edges."""
    name = f"tile{next(TILE_NUMBERS)}"
    with group(canvas, id=name):
        yield
    canvas.add(*(f'<use href="#{name}" x="{x}"/>' for x in (-WIDTH, WIDTH)))


def light_shafts(canvas, colours):
    reach = by_row(canvas, [(0, WHITE), (300, WHITE, 0.7), (590, WHITE, 0)])
    strength = 0.16 if len(colours) == 1 else 0.26
    profile = ((0, 0), (0.2, strength), (0.5, strength * 0.7), (1, 0))
    shafts = ((-50, 16), (48, 74), (104, 184), (212, 248))
    with group(canvas, mask=canvas.define("mask", fill(whole(), reach))), tiled(canvas):
        for (left, right), colour in zip(shafts, cycle(colours)):
            stops = [(offset, colour, opacity) for offset, opacity in profile]
            paint = canvas.linear(stops, (left, 0), (right, 0), "userSpaceOnUse")
            with group(canvas, transform="skewX(13)"):
                canvas.add(fill(polygon(box(left, 0, right, HEIGHT)), paint))


def backdrop(canvas, site):
    rng = Random(8)
    water = list(zip(WATER_ROWS, site.water))

    @contextmanager
    def layer(nearness):
        """Scenery at one of three depths: 0 shows the water through it, 1 and 2 are darker."""
        if nearness == 0:
            with group(canvas, opacity=0.24), tiled(canvas):
                yield site.murk
        else:
            with tiled(canvas):
                yield mix(mix(*site.water[2:], 0.6), site.murk, 0.22 + 0.2 * nearness)

    with group(canvas, transform=f"translate({-WIDTH / 2} {-HEIGHT / 2})"):
        canvas.add(fill(whole(), by_row(canvas, water)))
        site.scenery(canvas, layer, rng)
        light_shafts(canvas, site.rays)
        for _ in range(70):
            mote = rng.uniform(2, WIDTH - 2), rng.uniform(0, 580)
            canvas.add(fill(oval(mote, rng.uniform(0.4, 1.2)), WHITE, rng.uniform(0.06, 0.18)))


for key, job_site in SITES.items():
    picture(f"back_{key}.jpg", WIDTH, HEIGHT, job_site)(backdrop)
