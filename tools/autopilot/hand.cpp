/*
 * Sends each touch both to the game and to the recording, in the same order, and counts frames to
 * limit how often the finger comes down.
 */
#include "tools/autopilot/hand.h"

namespace gullywump {
namespace {

/// Rounded, so that the recording has exactly what the game had.
Vec2 pixelNearest(Vec2 point) {
    return {std::round(std::clamp(point.x, Hand::range.left, Hand::range.right)),
            std::round(std::clamp(point.y, Hand::range.top, Hand::range.bottom))};
}

}  // namespace

void Hand::press(Vec2 at) {
    if (!canPress()) throw std::logic_error("no finger is that quick");
    // Must come before `downAt_` changes, so that the old touch ends where it was.
    lift();
    downAt_ = pixelNearest(at);
    framesSincePress_ = 0;
    touch(Phase::began, *downAt_);
}

void Hand::slide(Vec2 to) {
    // Moves that round to the same pixel are left out of both game and recording.
    if (!downAt_ || *downAt_ == pixelNearest(to)) return;
    downAt_ = pixelNearest(to);
    touch(Phase::moved, *downAt_);
}

void Hand::lift() {
    if (downAt_) touch(Phase::ended, *downAt_);
    downAt_.reset();
}

void Hand::wait() {
    driver_.frames(1);
    recording_.frame();
    ++framesSincePress_;
}

void Hand::touch(Phase phase, Vec2 at) {
    driver_.touch(phase, at);
    recording_.touch(phase, at);
}

}  // namespace gullywump
