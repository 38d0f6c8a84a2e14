"""Things seen far off through the water, in one flat colour. Each stands on the point `at`."""

from canvas import polygon, smooth

from .brush import box, fill, group, line, oval, rounded, stroke
from .geometry import ahead, arc, corners, forks, headings, ribbon, steps, wave


def placed(canvas, at, scale=1, turn=0):
    return group(canvas, transform=f"translate({at[0]} {at[1]}) rotate({turn}) scale({scale})")


def grass(canvas, at, paint, height):
    for lean, share in ((-0.3, 0.65), (0.02, 1), (0.32, 0.78)):
        spine = [
            (at[0] + height * (lean * t + 0.05 * wave(t, 1.3, lean)), at[1] - height * share * t)
            for t in steps(0, 1, 20)
        ]
        canvas.add(fill(polygon(ribbon(spine, lambda t: height * 0.055 * (1 - t * t))), paint))


def kelp(canvas, at, paint, height, turn=0):
    count = round(height / 11)
    stem = [(7 * wave(t, height / 170, at[0] / 70), -height * t) for t in steps(0, 1, count)]
    with placed(canvas, at, turn=turn):
        canvas.add(stroke(smooth(stem, False), paint, 2.4))
        for i, (node, angle) in enumerate(zip(stem, headings(stem))):
            side = (-1) ** i
            leaf = arc(node, ahead(node, angle + side * 65, 16), ahead(node, angle + side * 32, 31))
            canvas.add(fill(polygon(ribbon(leaf, lambda t: 4 * wave(t, 0.5))), paint))


def coral_tree(canvas, at, paint, size):
    tips = [ahead((0, -8), a, 34 + 5 * (-1) ** i) for i, a in enumerate(steps(-62, 62, 8))]
    with placed(canvas, at, size / 45):
        canvas.add(*(stroke(line(s), paint, 3 + n * 0.5) for s, n in forks((0, 4), tips)))


def sponges(canvas, at, paint, size):
    with placed(canvas, at, size / 45):
        for x, height in ((-13, 28), (0, 45), (13, 35)):
            tube = [(x - 6, -height), (x + 6, -height), (x / 3 + 4, 8), (x / 3 - 4, 8)]
            canvas.add(fill(rounded(tube, 3), paint))


def table_coral(canvas, at, paint, size):
    with placed(canvas, at, size / 45):
        canvas.add(
            fill("M-7,10Q-2,-18 -24,-24H24Q2,-18 7,10Z", paint),
            fill(oval((0, -25), 32, 4.5), paint),
            fill("M2,-24Q6,-36 -4,-41H22Q10,-36 11,-24Z", paint),
            fill(oval((9, -42), 19, 3.2), paint),
        )


def star(canvas, at, paint, size, turn):
    arms = [ahead(at, turn + 36 * i, size * (0.45 if i % 2 else 1)) for i in range(10)]
    canvas.add(fill(rounded(arms, size * 0.22), paint))


def fish(canvas, at, paint, size):
    with placed(canvas, at, size / 20):
        canvas.add(fill("M10,0Q3,-7 -6,-1L-11,-4.5Q-9,0 -11,4.5L-6,1Q3,7 10,0Z", paint))


def shoal(canvas, at, paint, count, rng):
    """Fish in a sunflower spiral, which keeps them evenly apart."""
    for i in range(count):
        x, y = ahead((0, 0), 137.5 * i, 8 * i**0.5)
        fish(canvas, (at[0] + 1.7 * x, at[1] + 0.7 * y - 0.3 * x), paint, rng.uniform(8, 12))


def turtle(canvas, at, paint):
    with placed(canvas, at, 0.9, -12):
        canvas.add(
            fill("M-22,2Q-16,-15 2,-14Q16,-12 20,0Q0,10 -22,2Z", paint),
            fill(oval((26, -3), 8, 5, -12), paint),
            fill("M15,1Q12,18 -6,23Q3,12 3,2ZM-12,3Q-19,13 -30,12Q-24,7 -20,0Z", paint),
        )


def whale(canvas, at, paint):
    outline = (
        "M62,0C62,-20 30,-24 0,-17C-25,-11 -40,-2 -56,-8Q-60,-20 -74,-21Q-70,-12 -66,-7"
        "Q-72,-2 -76,7Q-62,6 -56,0C-40,10 -20,17 8,18Q4,28 -6,34Q16,32 24,18C45,17 62,12 62,0Z"
    )
    with placed(canvas, at, 0.9, -6):
        canvas.add(fill(outline, paint))


def pier_post(canvas, at, paint, height):
    x, y = at
    canvas.add(fill(rounded(box(x - 7, y - height, x + 7, y), 3), paint))
    for drop in (14, 19, 24):
        canvas.add(stroke(line([(x - 7, y - height + drop), (x + 7, y - height + drop)]), paint, 4))


def rope(canvas, start, end, paint):
    sag = (start[0] + end[0]) / 2, max(start[1], end[1]) + 30
    canvas.add(stroke(line(arc(start, sag, end)), paint, 2.4))


def anchor(canvas, at, paint):
    with placed(canvas, at, 1, 16):
        canvas.add(
            stroke("M0,-2V-58M-15,-48H15M-27,-22Q-22,-2 0,-2Q22,-2 27,-22", paint, 6),
            stroke(oval((0, -66), 7), paint, 4),
            fill("M-30,-33L-35,-15L-18,-21ZM30,-33L35,-15L18,-21Z", paint),
        )


def boulders(canvas, at, paint, courses, rng):
    """A heap of quarried blocks."""
    for course in range(courses):
        for i in range(courses - course):
            middle = at[0] + 38 * (i - (courses - course - 1) / 2), at[1] - 28 * course
            turn = rng.uniform(0, 60)
            block = [ahead(middle, turn + 60 * k, rng.uniform(20, 26)) for k in range(6)]
            canvas.add(fill(rounded(block, 5), paint))


def sea_arch(canvas, at, paint):
    outline = corners(
        "-84,30 -72,-60 -76,-96 -58,-140 -22,-158 22,-150 52,-128 62,-84 58,-50 78,30 "
        "34,30 28,-50 20,-92 -4,-110 -30,-94 -38,-50 -36,30"
    )
    with placed(canvas, at):
        canvas.add(fill(rounded(outline, 9), paint))


def cone(canvas, at, paint, height):
    with placed(canvas, at, height / 100):
        canvas.add(fill("M-110,20Q-40,-25 -15,-100L-6,-97L3,-99L14,-101Q36,-30 110,20Z", paint))


def eruption(canvas, at, glow, height):
    """The glow and the trickles of lava of a cone of this place and height."""
    embers = canvas.radial([(0, glow, 0.4), (0.4, glow, 0.15), (1, glow, 0)])
    flow = canvas.linear([(0, glow, 0.5), (1, glow, 0)], (0, -98), (0, -30), "userSpaceOnUse")
    with placed(canvas, at, height / 100):
        canvas.add(
            fill(oval((0, -104), 46, 56), embers),
            stroke("M-6,-96Q-5,-80 -13,-68T-22,-36M5,-97Q6,-84 11,-74T13,-48", flow, 2),
        )


def wreck(canvas, at, paint):
    with placed(canvas, at, 1, -11):
        canvas.add(
            fill("M-70,-46H-40V-34H30L66,-44Q58,0 30,12H-54Q-68,-10 -70,-46Z", paint),
            stroke("M-8,-30V-118M-34,-98H18M28,-30V-74M60,-42L86,-56", paint, 3.5),
            fill("M-31,-97H15Q21,-78 14,-58L5,-68L-3,-56L-13,-70L-28,-60Q-24,-80 -31,-97Z", paint),
            stroke("M-8,-116L-66,-46M28,-72L80,-53", paint, 1),
        )


def temple(canvas, at, paint, scale):
    with placed(canvas, at, scale):
        canvas.add(
            fill("M-62,60V-6H-54V-13H54V-6H62V60ZM-52,-66V-74H-58L0,-98L58,-74H52V-66Z", paint)
        )
        for x in steps(-42, 42, 6):
            canvas.add(fill(polygon(box(x - 4, -68, x + 4, -10)), paint))


def tower(canvas, at, paint, height):
    """A turret roofed with an auger shell."""
    with placed(canvas, (at[0], at[1] - height)), group(canvas, fill_rule="evenodd"):
        canvas.add(fill(f"M-15,{height}L-12,0H12L15,{height}ZM-5,32V15Q0,5 5,15V32Z", paint))
        for whorl in range(6):
            canvas.add(fill(oval((0, -7 * whorl), 18 - 3.1 * whorl, 6, -12), paint))
