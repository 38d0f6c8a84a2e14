/*
 * Declares the drawable shapes of the display tree, rectangles and lines, with the styles they are
 * given. Both are nodes that report their bounds and draw themselves through a brush; a
 * rectangle's box is fixed when it is made, while a line's ends can be moved later.
 */
#pragma once

#include "engine/display/anchor.h"
#include "engine/display/colour.h"
#include "engine/display/node.h"

namespace gullywump {

struct Stroke {
    Colour colour = transparent;
    // In the node's own units; scaled to pixels when drawn.
    float width = 1;
};

struct RectangleStyle {
    Colour fill = transparent;
    Stroke stroke;
    float cornerRadius = 0;
    Anchor anchor = anchor::centre;
};

class Rectangle : public Node {
public:
    Rectangle(Group& parent, const Box& box, const RectangleStyle& style);

protected:
    Box localBounds() const override { return box_; }
    void draw(const Brush& brush) const override;

private:
    // Relative to the node's position, not in the parent's frame as the constructor's box is.
    Box box_;
    RectangleStyle style_;
};

/// `box` is in the parent's frame; the node's position is its anchor.
Rectangle& newRectangle(Group& parent, const Box& box, const RectangleStyle& style);
Rectangle& newCircle(Group& parent, Vec2 centre, float radius, Colour fill);

struct Segment {
    Vec2 from;
    Vec2 to;
};

// Each end moves straight to its new place, so the length can change on the way: halfway between a
// segment and its reverse, both ends meet in the middle.
constexpr Segment lerp(const Segment& a, const Segment& b, float share) {
    return {lerp(a.from, b.from, share), lerp(a.to, b.to, share)};
}

class Line : public Node {
public:
    Line(Group& parent, const Segment& ends, Stroke stroke);

    void setEnds(const Segment& ends);

protected:
    Box localBounds() const override;
    void draw(const Brush& brush) const override;

private:
    Interpolated<Segment> ends_;
    Stroke stroke_;
};

}  // namespace gullywump
