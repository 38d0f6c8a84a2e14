"""Points, curves and outlines. An outline is a list of (x, y) corners, clockwise on screen."""

import math


def corners(text):
    """An outline from "x,y x,y ..."."""
    return [tuple(map(float, pair.split(","))) for pair in text.split()]


def between(a, b, t):
    return a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t


def ahead(point, angle, distance):
    """The point at a distance along a heading, in degrees clockwise from straight up."""
    turn = math.radians(angle)
    return point[0] + distance * math.sin(turn), point[1] - distance * math.cos(turn)


def heading(a, b):
    return math.degrees(math.atan2(b[0] - a[0], a[1] - b[1]))


def centre(points):
    return tuple(sum(axis) / len(points) for axis in zip(*points))


def bounds(points):
    """Left, top, right, bottom."""
    xs, ys = zip(*points)
    return min(xs), min(ys), max(xs), max(ys)


def shifted(points, dx, dy):
    return [(x + dx, y + dy) for x, y in points]


def edges(outline):
    return list(zip(outline, outline[1:] + outline[:1]))


def steps(first, last, count):
    """Evenly spaced numbers, both ends included."""
    return [first + (last - first) * i / (count - 1) for i in range(count)]


def crossings(outline, y):
    """Where the outline crosses a horizontal line, from left to right."""
    return sorted(
        between(a, b, (y - a[1]) / (b[1] - a[1]))[0]
        for a, b in edges(outline)
        if (a[1] <= y) != (b[1] <= y)
    )


def inside(outline, point):
    return sum(x < point[0] for x in crossings(outline, point[1])) % 2 == 1


def rim(outline, start, angle, margin=0):
    """Where a ray from a point within leaves the outline, less a margin."""
    distance = 4
    while inside(outline, ahead(start, angle, distance)):
        distance += 0.5
    return ahead(start, angle, distance - margin)


def scatter(outline, spacing, rng, taken=()):
    """Random points that fill the outline, no nearer than `spacing` to another or to `taken`."""
    left, top, right, bottom = bounds(outline)
    points = []
    for _ in range(int(12 * (right - left) * (bottom - top) / spacing**2)):
        point = rng.uniform(left, right), rng.uniform(top, bottom)
        if inside(outline, point) and all(
            math.dist(point, other) >= spacing for other in (*points, *taken)
        ):
            points.append(point)
    return points


def inset(outline, distance):
    """The outline with each corner moved towards the middle."""
    middle = centre(outline)
    return [between(p, middle, distance / math.dist(p, middle)) for p in outline]


def roughened(outline, spacing, amount, rng):
    """The outline with its long edges broken up by small bends."""
    points = []
    for a, b in edges(outline):
        points.append(a)
        pieces = round(math.dist(a, b) / spacing)
        for i in range(1, pieces):
            along = between(a, b, (i + rng.uniform(-0.25, 0.25)) / pieces)
            points.append(ahead(along, heading(a, b) + 90, rng.uniform(-amount, amount)))
    return points


def eased(points):
    """An open line with its corners cut."""
    cuts = [between(a, b, t) for a, b in zip(points, points[1:]) for t in (0.25, 0.75)]
    return points[:1] + cuts + points[-1:]


def arc(start, control, end, count=16):
    """Points along a quadratic curve."""
    return [
        between(between(start, control, t), between(control, end, t), t) for t in steps(0, 1, count)
    ]


def headings(spine):
    last = len(spine) - 1
    return [heading(spine[max(i - 1, 0)], spine[min(i + 1, last)]) for i in range(last + 1)]


def flank(spine, offset):
    """A line beside the spine; offset(t) is its distance to the right, t running from 0 to 1."""
    return [
        ahead(point, angle + 90, offset(t))
        for point, angle, t in zip(spine, headings(spine), steps(0, 1, len(spine)))
    ]


def ribbon(spine, half_width):
    """The outline of a band along the spine."""
    return flank(spine, lambda t: -half_width(t)) + flank(spine, half_width)[::-1]


def wave(t, count, phase=0):
    """A sine that repeats `count` times as t runs from 0 to 1."""
    return math.sin(math.tau * (t * count + phase))


def forks(root, tips, reach=0.42):
    """A tree from the root to all the tips, as (spine, number of tips it carries), trunk first."""

    def grow(start, angle, group):
        end = group[0] if len(group) == 1 else between(start, centre(group), reach)
        control = ahead(start, angle, math.dist(start, end) * 0.4)
        yield arc(start, control, end, 8), len(group)
        if len(group) > 1:
            onward = heading(control, end)
            for half in (group[: len(group) // 2], group[len(group) // 2 :]):
                yield from grow(end, onward * 0.3 + heading(end, centre(half)) * 0.9, half)

    in_order = sorted(tips, key=lambda tip: heading(root, tip))
    middle = len(in_order) // 2
    crotch = between(root, centre(tips), 0.2)
    branches = [(arc(root, root, crotch, 4), len(tips))]
    for half in (in_order[:middle], in_order[middle:]):
        branches += grow(crotch, heading(crotch, centre(half)), half)
    return branches
