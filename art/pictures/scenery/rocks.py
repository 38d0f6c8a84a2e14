"""Nine rocks. They lie at any angle, so their light is gentle and nothing on them has an up."""

import math
from random import Random

from canvas import picture, polygon, smooth
from palette import Hue

from .brush import body, fill, groove, group, line, mix, oval, pit, rounded, stroke
from .geometry import ahead, between, centre, corners, edges, heading, inset, roughened
from .geometry import scatter, steps

GRANITE = Hue("#cfd0e6", "#9496bb", "#666896", "#26264f")
MAUVE = Hue("#ddd0de", "#a595b4", "#756690", "#30234c")
FLINT = Hue("#cbdae4", "#8da3bb", "#5e7198", "#202b4d")
MOSS = Hue("#b9e6a6", "#7dbd92", "#55937f", "#2c5c56")

ROCKS = {
    "A": (121, 147, GRANITE, "-43,65 -53,52 -52,-63 -45,-71 49,-64 57,-55 57,60 48,67"),
    "B": (165, 93, MAUVE, "-70,40 -79,31 -78,-38 -64,-45 76,4 80,12 77,39 69,43"),
    "C": (
        123,
        174,
        FLINT,
        "-52,78 -57,69 -46,24 -60,-73 -51,-84 53,-77 58,-66 45,24 54,71 45,79 -1,85",
    ),
    "D": (63, 55, MAUVE, "-26,21 -30,12 -8,-22 5,-24 28,17 22,25"),
    "E": (158, 68, FLINT, "-61,31 -69,25 -77,-18 -71,-27 63,-31 71,-26 74,15 56,28"),
    "F": (40, 42, GRANITE, "-8,18 -15,13 -18,-13 -13,-19 11,-16 16,-8 17,13 10,18"),
    "G": (165, 93, GRANITE, "-75,45 -79,38 -80,9 -66,-1 67,-46 78,-37 77,37 66,42"),
    "H": (147, 99, MAUVE, "-66,42 -72,32 -50,-39 -36,-48 60,-45 68,-35 69,36 57,45"),
    "I": (244, 70, GRANITE, "-109,32 -121,-20 -117,-26 -5,-32 110,-25 116,-18 114,26 101,33 -7,29"),
}


def nearer_part(outline, site, rival):
    """The part of the outline that is nearer to one point than to another."""

    def lead(point):
        return math.dist(point, rival) ** 2 - math.dist(point, site) ** 2

    part = []
    for a, b in edges(outline):
        if lead(a) > 0:
            part.append(a)
        if (lead(a) > 0) != (lead(b) > 0):
            part.append(between(a, b, lead(a) / (lead(a) - lead(b))))
    return part


def facets(canvas, face, hue, rng):
    """Broad planes, each catching the light a little differently."""
    sites = scatter(face, 30, rng)
    for site in sites:
        cell = face
        for rival in sites:
            if rival != site:
                cell = nearer_part(cell, site, rival)
        tone = rng.choice((hue.light, hue.shade))
        sheen = canvas.linear([(0, tone, 0.42), (1, tone, 0.04)], end=(0.7, 1))
        canvas.add(fill(polygon(cell), sheen))


def bevel(canvas, outline, face, hue):
    """Chipped planes from the outline up to the face, lit by the way they lean."""
    for (a, b), (c, d) in zip(edges(outline), edges(face)):
        light = math.cos(math.radians(heading(a, b) - 60))
        tone = hue.light if light > 0 else mix(hue.shade, hue.outline, 0.2)
        canvas.add(fill(polygon([a, b, d, c]), tone, 0.15 + 0.55 * abs(light)))


def crack(canvas, start, angle, length, hue, rng):
    points = [start]
    for swerve in (0, 28, -24, 20):
        points.append(ahead(points[-1], angle + swerve + rng.uniform(-12, 12), length / 4))
    groove(canvas, line(points[:4]), hue, 1.1, 0.45)
    twig = ahead(points[2], angle + 55, length / 4)
    groove(canvas, line(points[3:]) + line([points[2], twig]), hue, 0.7, 0.4)


def moss(canvas, middle, radius, rng):
    """A cushion of algae that breaks up into specks."""
    with group(canvas, opacity=0.85):
        for reach in steps(1.35, 0.1, 26):
            x, y = ahead(middle, rng.uniform(0, 360), radius * reach)
            size = radius * (0.36 - 0.22 * reach)
            canvas.add(
                fill(oval((x + 0.3, y + 0.6), size + 0.3), MOSS.shade),
                fill(oval((x, y), size), mix(MOSS.base, MOSS.light, rng.uniform(0, 0.3))),
                fill(oval((x - size * 0.3, y - size * 0.35), size * 0.3), MOSS.light, 0.6),
            )


def snail(canvas, middle, radius, hue):
    shell = Hue("#fff6e6", "#e6d6c8", "#ad9ca8", hue.outline)
    canvas.add(fill(oval((middle[0] + 0.6, middle[1] + 0.9), radius + 0.3), hue.outline, 0.3))
    canvas.add(fill(oval(middle, radius), canvas.lit(shell), 0.85))
    coil = [ahead(middle, 50 * i, radius * i / 15) for i in range(14)]
    canvas.add(stroke(smooth(coil, False), hue.shade, 0.6))


def rock(canvas, hue, shape, seed):
    rng = Random(seed)
    size = min(canvas.width, canvas.height)
    outline = roughened(corners(shape), 27, 2.2, rng)
    depth = 2 + size * 0.075
    face = [
        ahead(point, heading(before, after) + 90, depth * rng.uniform(0.65, 1.25))
        for before, point, after in zip(outline[-1:] + outline, outline, outline[1:] + outline[:1])
    ]
    paint = canvas.linear(
        [(0, mix(hue.base, hue.light, 0.3)), (1, mix(hue.base, hue.shade, 0.5))], end=(0.6, 1)
    )
    with body(canvas, rounded(outline, 5), hue, 1.8, 1.5, paint):
        facets(canvas, face, hue, rng)
        bevel(canvas, outline, face, hue)
        for speck in scatter(outline, 8, rng):
            tone = rng.choice((hue.light, hue.shade))
            canvas.add(fill(oval(speck, rng.uniform(0.4, 0.9)), tone, 0.55))
        for hollow in scatter(inset(face, 8), 44, rng):
            for radius in (1.4 + size / 70, 1.5, 1):
                pit(canvas, hollow, radius, hue, 0.55)
                hollow = ahead(hollow, rng.uniform(40, 200), radius + 4)
        marks = rng.sample(range(len(outline)), 5)
        for i in marks[: 1 if size < 60 else 3]:
            crack(canvas, outline[i], heading(outline[i], centre(face)), size * 0.32, hue, rng)
        if size > 60:
            for i in marks[3:]:
                moss(canvas, between(outline[i], face[i], 0.5), rng.uniform(12, 17), rng)
        if size > 95:
            snail(canvas, between(face[marks[0] - 2], centre(face), 0.25), 3.6, hue)


for letter, (width, height, colour, edge) in ROCKS.items():
    picture(f"rock{letter}.png", width, height, colour, edge, ord(letter))(rock)
