"""Bubbles, trails, and the glows that show the hero aiming and letting go."""

from canvas import picture
from creatures.brush import fill, gloss, glow, limb, marked_body, oval, placed, polar, stroke
from palette import GOLD, ORANGE, PINK, RED, SKY, TEAL, WHITE


@picture("bubble.png", 61, 61)
def draw_bubble(canvas):
    """Nearly clear in the middle, so that a captive shows through."""
    film = [(0, SKY.light, 0.08), (0.66, SKY.light, 0.16), (0.88, SKY.base, 0.42), (1, WHITE, 0.85)]
    fill(canvas, oval(0, 0, 29), canvas.radial(film))
    sheen = canvas.linear([(0, TEAL.light), (0.5, PINK.base), (1, GOLD.light)], (0, 1), (1, 0))
    fill(canvas, "M-15,21.6A26.3,26.3 0 0 0 24.6,-9.3A33,33 0 0 1 -15,21.6Z", sheen, 0.75)
    stroke(canvas, oval(0, 0, 29.6), SKY.outline, 1.2, 0.6)
    stroke(canvas, oval(0, 0, 28.7), WHITE, 1.2, 0.95)
    streak = [(*polar(angle, 22.5), width) for angle, width in ((-62, 1.3), (-42, 2.6), (-18, 1.4))]
    fill(canvas, limb(streak), WHITE, 0.92)
    fill(canvas, oval(*polar(-76, 22.7), 1.5), WHITE, 0.9)
    gloss(canvas, 15, 17, 3.6, 1.3, -42, 0.8)


@picture("bubbletrail.png", 12, 12)
def draw_trail_bubble(canvas):
    film = canvas.radial([(0.4, SKY.light, 0.15), (1, SKY.light, 0.6)])
    fill(canvas, oval(0, 0, 5.2), film, 1, WHITE, 0.9)
    gloss(canvas, -1.8, -2, 1.6, 1, -42, 1)
    stroke(canvas, "M3.3,0.8A3.4,3.4 0 0 1 0.8,3.3", WHITE, 0.6, 0.7)


@picture("bubbleRockettrail.png", 20, 20)
def draw_fiery_bubble(canvas):
    """A lick of flame, with nothing round in it that could be taken for a seed."""
    glow(canvas, 0, 0, 10, ORANGE.base, 0.7)
    flame = (
        "M0,8.4C-7,8.4 -8.8,1.6 -6.2,-4.6Q-5.4,-3 -4.2,-2.8Q-4,-7 0.6,-9.2Q0.2,-5.8 3,-3.8"
        "Q4.2,-4.6 4.6,-6.4C9.4,0 7.6,8.4 0,8.4Z"
    )
    heat = canvas.radial([(0.3, GOLD.base), (0.65, ORANGE.base), (1, RED.base)], (0.5, 0.62), 0.6)
    fill(canvas, flame, heat)
    with placed(canvas, 0, 3, scale=0.5, mirrored=True):
        fill(canvas, flame, canvas.linear([(0, GOLD.light), (1, WHITE)]))


@picture("dropglow.png", 61, 61)
def draw_drop_glow(canvas):
    """Shown faintly and mostly behind the head, so it stays solid nearly to its rim."""
    halo = [(0, WHITE, 1), (0.76, "#fffde6", 1), (0.9, GOLD.light, 0.6), (1, GOLD.light, 0)]
    fill(canvas, oval(0, 0, 30.5), canvas.radial(halo))


@picture("shootGlow.png", 61, 61)
def draw_aim_glow(canvas):
    """A soft ring, which stays smooth when a long drag stretches it."""
    ring = [
        (0, WHITE, 0.05),
        (0.55, SKY.light, 0.2),
        (0.78, TEAL.light, 0.6),
        (0.88, WHITE, 1),
        (0.93, SKY.light, 0.7),
        (1, SKY.base, 0),
    ]
    fill(canvas, oval(0, 0, 30.5), canvas.radial(ring))


@picture("shootGlowA.png", 80, 80)
def draw_aim_arrow(canvas):
    """The arrow stands far out from the centre, so that it circles the hero's head."""
    arrow = "M0,-37.8L10.5,-27H4.2V-21.5H-4.2V-27H-10.5Z"
    stroke(canvas, arrow, WHITE, 3.2)
    with marked_body(canvas, arrow, GOLD, 1.2, 1.4):
        stroke(canvas, "M-6.4,-28.6L-0.4,-35", WHITE, 1.2, 0.9)
