"""The shapes and strokes that every creature is painted with."""

import math
from contextlib import contextmanager

from canvas import polygon, smooth
from palette import WHITE


@contextmanager
def group(canvas, attributes):
    """Applies SVG attributes to everything drawn in the block."""
    canvas.add(f"<g {attributes}>")
    yield
    canvas.add("</g>")


def placed(canvas, x=0, y=0, angle=0, scale=1, mirrored=False):
    """Moves, turns (clockwise, in degrees) and scales what is drawn in the block."""
    size = f"{-scale if mirrored else scale} {scale}"
    move = f"translate({x:.2f} {y:.2f}) rotate({angle:.2f}) scale({size})"
    return group(canvas, f'transform="{move}"')


def inside(canvas, path):
    """Keeps what is drawn in the block within a shape."""
    return group(canvas, f'clip-path="{canvas.clip(path)}"')


def blurred(canvas, deviation):
    return group(canvas, f'filter="{canvas.blur(deviation)}"')


def polar(degrees, radius, centre=(0, 0)):
    """The point at an angle measured clockwise from straight up."""
    angle = math.radians(degrees)
    return centre[0] + radius * math.sin(angle), centre[1] - radius * math.cos(angle)


def between(start, end, fraction):
    return tuple(a + (b - a) * fraction for a, b in zip(start, end))


def oval(x, y, rx, ry=None):
    """Path data of an ellipse, or of a circle."""
    arc = f"a{rx:.2f},{ry or rx:.2f} 0 1 0"
    return f"M{x - rx:.2f},{y:.2f}{arc} {2 * rx:.2f},0{arc} {-2 * rx:.2f},0Z"


def thorn(root, tip, width):
    """Path data of a spike whose foot is `width` across."""
    reach = 2 * math.dist(root, tip) / width
    nx, ny = (tip[1] - root[1]) / reach, (root[0] - tip[0]) / reach
    return polygon([(root[0] + nx, root[1] + ny), tip, (root[0] - nx, root[1] - ny)])


def limb(spine):
    """Path data of a round-ended tube through (x, y, radius) points."""
    left, right = [], []
    for i, (x, y, radius) in enumerate(spine):
        before, after = spine[max(i - 1, 0)], spine[min(i + 1, len(spine) - 1)]
        heading = math.degrees(math.atan2(after[0] - before[0], before[1] - after[1]))
        left.append(polar(heading - 90, radius, (x, y)))
        right.append(polar(heading + 90, radius, (x, y)))

    def cap(end, point):
        radius = spine[end][2]
        return f"A{radius},{radius} 0 0 1 {point[0]:.2f},{point[1]:.2f}"

    way_back = "L" + smooth(right[::-1], closed=False)[1:]
    return smooth(left, closed=False) + cap(-1, right[-1]) + way_back + cap(0, left[0]) + "Z"


def fill(canvas, path, paint, opacity=1, outline="none", width=0.7):
    canvas.add(
        f'<path d="{path}" fill="{paint}" opacity="{opacity}" '
        f'stroke="{outline}" stroke-width="{width}"/>'
    )


def stroke(canvas, path, paint, width, opacity=1):
    fill(canvas, path, "none", opacity, paint, width)


def glow(canvas, x, y, radius, colour, opacity=1):
    fading = canvas.radial([(0, colour, 1), (0.5, colour, 0.55), (1, colour, 0)])
    fill(canvas, oval(x, y, radius), fading, opacity)


def gloss(canvas, x, y, rx, ry, angle=-30, opacity=0.8):
    """The wet highlight on a rounded body."""
    with placed(canvas, x, y, angle):
        fill(canvas, oval(0, 0, rx, ry), WHITE, opacity)


@contextmanager
def marked_body(canvas, path, hue, outline=1.1, depth=2, paint=None):
    """A plump, outlined shape. What the block draws lies on its skin, under its shading."""
    fill(canvas, path, paint or canvas.lit(hue))
    with inside(canvas, path):
        yield
        with blurred(canvas, depth * 0.3), placed(canvas, -depth * 0.45, -depth * 0.8):
            surround = f"M-200,-200H200V200H-200Z{path}"
            canvas.add(
                f'<path d="{surround}" fill-rule="evenodd" fill="{hue.outline}" opacity="0.26"/>'
            )
    stroke(canvas, path, hue.outline, outline)


def body(canvas, path, hue, outline=1.1, depth=2):
    """A plump, outlined shape with a plain skin."""
    with marked_body(canvas, path, hue, outline, depth):
        pass
