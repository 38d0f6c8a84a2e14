/*
 * Copies an object's circle and polygons into world coordinates once and measures from that copy,
 * so it goes out of date as soon as the object moves or turns. The nearest part decides, and a
 * point inside any part is at zero.
 */
#include "tools/autopilot/silhouette.h"

namespace gullywump {
namespace {

float distanceToPolygon(Vec2 point, const std::vector<Vec2>& corners) {
    float nearest = INFINITY;
    bool isInside = false;
    Vec2 from = corners.back();
    for (const Vec2 to : corners) {
        nearest = std::min(nearest, distanceToSegment(point, from, to));
        // Each edge crossed to the right of the point turns outside to inside or back. A level
        // edge never passes the first test, so the division cannot be by zero.
        if ((from.y > point.y) != (to.y > point.y) &&
            point.x < lerp(from, to, (point.y - from.y) / (to.y - from.y)).x) {
            isInside = !isInside;
        }
        from = to;
    }
    return isInside ? 0 : nearest;
}

}  // namespace

float distanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    const Vec2 offset = point - from;
    const float squared = along.x * along.x + along.y * along.y;
    // Two corners in the same spot leave no length to divide by, and then the first is used.
    const float share = squared > 0 ? (offset.x * along.x + offset.y * along.y) / squared : 0;
    return distance(point, lerp(from, to, std::clamp(share, 0.0F, 1.0F)));
}

Silhouette::Silhouette(const GameObject& object)
    : centre_(object.position()), radius_(object.body()->outline.radius),
      bounds_(Box::around(centre_, {}).grownBy(radius_)) {
    const Transform toWorld = Transform::of(centre_, object.rotation(), {1, 1});
    for (const Polygon& polygon : object.body()->outline.polygons) {
        auto& corners = polygons_.emplace_back();
        for (const Vec2 corner : polygon) {
            corners.push_back(toWorld(corner));
            bounds_ = bounds_.joinedWith(Box::around(corners.back(), {}));
        }
    }
}

float Silhouette::distanceTo(Vec2 point) const {
    // A radius of zero means that there is no circle, and the centre must not count as a part.
    float nearest = radius_ > 0 ? std::max(distance(point, centre_) - radius_, 0.0F) : INFINITY;
    for (const auto& corners : polygons_) {
        nearest = std::min(nearest, distanceToPolygon(point, corners));
    }
    return nearest;
}

}  // namespace gullywump
