"""The claw that the crabs share."""

from creatures.brush import body, fill, gloss, marked_body, placed
from palette import WHITE


def draw_pincer(canvas, hue, gape=14):
    """A claw 12 wide and 19 long that points up, thumb on the left, open by `gape` degrees."""
    with placed(canvas, -1.5, 0, -gape):
        fill(canvas, "M0.6,-1.5L2.4,-3.2L0.4,-4L1.8,-5.8L-0.4,-6.2Z", WHITE, 1, hue.outline, 0.4)
        body(canvas, "M-2.6,2C-5.4,-2 -3.6,-8 0.6,-10.4Q-0.6,-5 2,0Z", hue, 0.9, 1)
    fill(canvas, "M1.4,-2L-0.8,-3.8L1.4,-4.8L-0.4,-6.8L2,-7.6Z", WHITE, 1, hue.outline, 0.4)
    hand = "M0,6.6C-5,6.6 -6.4,1 -4,-0.8Q-1.4,-0.4 0.6,-2Q2,-7 0.2,-12.4C8,-8.6 8.4,6.6 0,6.6Z"
    with marked_body(canvas, hand, hue, 0.9, 1.4):
        gloss(canvas, 3.2, -4.4, 2.6, 0.7, 80, 0.6)
        gloss(canvas, -1.6, 1.6, 1.5, 0.9, -10, 0.6)
