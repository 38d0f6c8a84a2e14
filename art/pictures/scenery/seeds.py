"""Coral seeds: glowing pearls in their coral's colour, each with the same sprout inside."""

from canvas import picture
from palette import WHITE

from .brush import fill, group, mix, oval, stroke
from .corals import SPECIES

SPROUT = (
    "M-0.8,5.4L-0.7,1.9C-4,2.2 -5.6,0 -5.2,-2.4C-2.6,-2.8 -0.8,-1.6 -0.1,0"
    "C0.3,-2.6 2.4,-4.2 5.2,-3.6C5.6,-0.6 3.8,1.6 0.8,1.8L0.8,5.4Z"
)


def seed(canvas, hue):
    pale = mix(hue.light, WHITE, 0.6)
    glow = [(0, WHITE), (0.45, pale), (0.75, mix(hue.light, hue.base, 0.45)), (1, hue.base)]
    canvas.add(
        fill(oval((0, 0), 10), canvas.radial([(0.9, pale), (1, pale, 0.55)])),
        fill(oval((0, 0), 9), mix(hue.shade, hue.outline, 0.25)),
        fill(oval((0, 0), 8.2), canvas.radial(glow, (0.42, 0.38), 0.6)),
        stroke("M6.6,2A6.9,6.9 0 0 1 1.5,6.7", pale, 0.9, 0.9),
    )
    with group(canvas, transform="rotate(10) scale(0.92)"):
        canvas.add(fill(SPROUT, canvas.linear([(0, hue.base), (0.7, hue.shade)])))
    canvas.add(fill(oval((-4, -5), 2.8, 1.4, -38), WHITE))


for letter, (*_, colour) in SPECIES.items():
    picture(f"seed{letter}.png", 20, 20, colour)(seed)
