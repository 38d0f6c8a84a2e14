/*
 * Turns rectangles, circles and lines from their own coordinates into points in pixels, and hands
 * those to the renderer to fill and stroke. A rectangle's outline is worked out anew at each draw,
 * so it follows whatever transform the brush brings. A line keeps its ends as values that change
 * over time, and draws them as they stand at the brush's moment.
 */
#include "engine/display/shapes.h"

#include <array>

#include "engine/display/renderer.h"

namespace gullywump {
namespace {

constexpr int pointsPerCorner = 7;

/// A rectangle's corners in pixels, rounded or not.
class Corners {
public:
    Corners(const Box& box, float radius, const Transform& toPixels) {
        // The centres of the rounded corners, one radius in from each side. The box must be at
        // least two radii wide and high, or they would cross over.
        const Box inner = box.grownBy(-radius);
        const std::array<Vec2, 4> corners{{{inner.right, inner.top},
                                           {inner.right, inner.bottom},
                                           {inner.left, inner.bottom},
                                           {inner.left, inner.top}}};
        float firstAngle = 0;
        for (const Vec2 corner : corners) {
            for (int i = 0; i < (radius > 0 ? pointsPerCorner : 1); ++i) {
                // The half step keeps points off the ends of each arc. Seven points run from about
                // 6.4 to 83.6 degrees and the next corner starts at 96.4, so the spacing stays
                // even and no point is repeated where arcs meet, even in a circle.
                const float angle =
                    firstAngle + 90 * (static_cast<float>(i) + 0.5F) / pointsPerCorner;
                // The radius is applied before the transform, so uneven scaling squashes the arcs
                // with the box. With a radius of zero the point is the corner itself.
                points_[count_++] = toPixels(corner + upDirection(angle) * radius);
            }
            firstAngle += 90;
        }
    }

    std::span<const Vec2> all() const { return {points_.data(), count_}; }

private:
    std::array<Vec2, 4 * pointsPerCorner> points_;
    std::size_t count_ = 0;
};

/// By the y axis, so that a bar that is scaled sideways keeps its outline.
float pixelWidth(Stroke stroke, const Brush& brush) {
    return stroke.width * length(brush.toPixels.yAxis);
}

}  // namespace

Rectangle::Rectangle(Group& parent, const Box& box, const RectangleStyle& style)
    : Node(parent), box_(style.anchor.boxOf(box.size())), style_(style) {
    // box_ is the same size but laid out about the anchor, and the position makes up the
    // difference. A box from 10 to 30 anchored at its centre has box_ from -10 to 10 and its
    // position at 20.
    setPosition({box.left - box_.left, box.top - box_.top});
}

void Rectangle::draw(const Brush& brush) const {
    const Corners outline(box_, style_.cornerRadius, brush.toPixels);
    // Filled first, because the stroke runs along the middle of the outline and its inner half
    // covers the fill.
    brush.renderer.fillConvex(outline.all(), style_.fill.faded(brush.alpha));
    brush.renderer.strokeLoop(outline.all(), pixelWidth(style_.stroke, brush),
                              style_.stroke.colour.faded(brush.alpha));
}

Rectangle& newRectangle(Group& parent, const Box& box, const RectangleStyle& style) {
    return make<Rectangle>(parent, box, style);
}

Rectangle& newCircle(Group& parent, Vec2 centre, float radius, Colour fill) {
    // With the radius half the side, the inner box shrinks to a point and the four arcs join into
    // a circle.
    return newRectangle(parent, Box::around(centre, {2 * radius, 2 * radius}),
                        {.fill = fill, .cornerRadius = radius});
}

Line::Line(Group& parent, const Segment& ends, Stroke stroke)
    : Node(parent), ends_(clock().now()), stroke_(stroke) {
    setEnds(ends);
}

void Line::setEnds(const Segment& ends) {
    ends_.change(clock().now()) = ends;
    // The bounds are worked out from the ends, so earlier ones no longer hold.
    forgetBounds();
}

Box Line::localBounds() const {
    const auto [from, to] = ends_.value();
    return Box::around(from, {}).joinedWith(Box::around(to, {})).grownBy(stroke_.width / 2);
}

void Line::draw(const Brush& brush) const {
    const auto [from, to] = ends_.at(brush.moment);
    brush.renderer.strokeLine(brush.toPixels(from), brush.toPixels(to), pixelWidth(stroke_, brush),
                              stroke_.colour.faded(brush.alpha));
}

}  // namespace gullywump
