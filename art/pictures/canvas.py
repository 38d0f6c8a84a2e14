"""A small SVG canvas, and the list of pictures that the drawing modules fill.

Coordinates are the game's logical units, with the origin at the picture's centre and y growing
downwards: the frame in which physics outlines are given.
"""

from typing import Callable, NamedTuple

from palette import Hue


class Canvas:
    def __init__(self, width, height):
        self.width, self.height = width, height
        self._definitions = []
        self._elements = []

    def add(self, *elements):
        """Draws SVG elements over what is already there."""
        self._elements.extend(elements)

    def define(self, tag, body, attributes=""):
        """Adds a gradient, filter, mask or clip path, and returns the url(...) that names it."""
        name = f"d{len(self._definitions)}"
        self._definitions.append(f'<{tag} id="{name}" {attributes}>{body}</{tag}>')
        return f"url(#{name})"

    def linear(self, stops, start=(0, 0), end=(0, 1), units="objectBoundingBox"):
        """A gradient through (offset, colour[, opacity]) stops."""
        line = f'x1="{start[0]}" y1="{start[1]}" x2="{end[0]}" y2="{end[1]}"'
        return self.define("linearGradient", _stops(stops), f'{line} gradientUnits="{units}"')

    def radial(self, stops, centre=(0.5, 0.5), radius=0.5, units="objectBoundingBox"):
        circle = f'cx="{centre[0]}" cy="{centre[1]}" r="{radius}"'
        return self.define("radialGradient", _stops(stops), f'{circle} gradientUnits="{units}"')

    def lit(self, hue: Hue):
        """The house fill: a rounded body lit from the upper left."""
        return self.radial([(0, hue.light), (0.5, hue.base), (1, hue.shade)], (0.32, 0.25), 0.9)

    def blur(self, deviation):
        region = 'filterUnits="userSpaceOnUse" x="-150%" y="-150%" width="300%" height="300%"'
        return self.define("filter", f'<feGaussianBlur stdDeviation="{deviation}"/>', region)

    def clip(self, path):
        return self.define("clipPath", f'<path d="{path}"/>')

    def solid(self, path, hue: Hue, outline=1.2):
        """Draws a shape in the house style: lit, and outlined in its own hue."""
        self.add(
            f'<path d="{path}" fill="{self.lit(hue)}" stroke="{hue.outline}" stroke-width="{outline}"/>'
        )

    def svg(self):
        box = f"{-self.width / 2} {-self.height / 2} {self.width} {self.height}"
        return (
            f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{box}" '
            f'width="{self.width}" height="{self.height}" '
            'stroke-linejoin="round" stroke-linecap="round">'
            f'<defs>{"".join(self._definitions)}</defs>{"".join(self._elements)}</svg>'
        )


def _stops(stops):
    return "".join(
        f'<stop offset="{offset}" stop-color="{colour}" stop-opacity="{rest[0] if rest else 1}"/>'
        for offset, colour, *rest in stops
    )


def polygon(points):
    """Path data of a closed polygon."""
    return "M" + "L".join(f"{x:.2f},{y:.2f}" for x, y in points) + "Z"


def smooth(points, closed=True):
    """Path data of a Catmull-Rom curve through the points."""
    count = len(points)

    def at(i):
        return points[i % count] if closed else points[min(max(i, 0), count - 1)]

    path = f"M{points[0][0]:.2f},{points[0][1]:.2f}"
    for i in range(count if closed else count - 1):
        (ax, ay), (bx, by), (cx, cy), (dx, dy) = (at(i + k) for k in (-1, 0, 1, 2))
        path += (
            f"C{bx + (cx - ax) / 6:.2f},{by + (cy - ay) / 6:.2f} "
            f"{cx - (dx - bx) / 6:.2f},{cy - (dy - by) / 6:.2f} {cx:.2f},{cy:.2f}"
        )
    return path + ("Z" if closed else "")


class Picture(NamedTuple):
    name: str
    width: int
    height: int
    draw: Callable[[Canvas], None]


PICTURES = []


def picture(name, width, height, *arguments):
    """Decorator: bakes the file `name` by calling the function with a canvas and `arguments`."""

    def register(draw):
        PICTURES.append(Picture(name, width, height, lambda canvas: draw(canvas, *arguments)))
        return draw

    return register
