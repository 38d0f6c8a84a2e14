/*
 * Scrolls the play field by as much as the subject has left a box on the screen, then holds the
 * field within its own limits. A subject seen at x 300 gives a step of -20, back to 280.
 */
#include "level/camera.h"

namespace gullywump {
namespace {

constexpr Box freeRoaming{220, 130, 280, 180};  // On the screen.
constexpr Box travel{-700, -110, 1250, 250};    // Of the play field.

Vec2 nearestIn(const Box& box, Vec2 point) {
    return {std::clamp(point.x, box.left, box.right), std::clamp(point.y, box.top, box.bottom)};
}

}  // namespace

Vec2 followWithCamera(Node& playField, const Node& subject) {
    const Vec2 seen = subject.screenPosition();
    const Vec2 step = nearestIn(freeRoaming, seen) - seen;
    const Vec2 wanted = playField.position() + step;
    const Vec2 allowed = nearestIn(travel, wanted);
    playField.setPosition(allowed);
    // Clamping leaves an allowed value exactly as it was, so the comparison is exact. An axis that
    // was clamped answers 0 even if the field moved part of the way.
    return {allowed.x == wanted.x ? step.x : 0, allowed.y == wanted.y ? step.y : 0};
}

}  // namespace gullywump
