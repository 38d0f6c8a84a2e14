#pragma once

#include "tools/autopilot/hand.h"
#include "tools/autopilot/survey.h"

namespace gullywump {

/// Turns what the pilot wants of the hero into touches. A held finger always pulls equally hard,
/// so it is kept close to him and slid to whichever side his velocity falls short on.
class Helm {
public:
    explicit Helm(Hand& hand) : hand_(hand) {}

    /// To be called on every frame.
    void swim(const Survey& survey, Vec2 velocity);

    /// Taps the head. False, having done nothing, if the finger is not ready.
    bool drop(const Survey& survey);

    /// Drags from the head and lets go, which also drops what he holds. It takes a few frames, on
    /// each of which it has to be called, and is true on the last.
    bool shoot(const Survey& survey, Vec2 target);
    bool isAiming() const { return framesAiming_ > 0; }

private:
    void stopAiming();
    void stroke(const Hero& hero, Vec2 direction);

    Hand& hand_;
    Vec2 trim_;  // Makes up for weight, drag and current.
    int framesAiming_ = 0;
    bool isRocketing_ = false;
};

}  // namespace gullywump
