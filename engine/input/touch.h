#pragma once

#include <functional>

#include "engine/core/geometry.h"

namespace gullywump {

/// The stages of a touch, and (without `moved`) of a contact between two bodies.
enum class Phase { began, moved, ended };

/// The game knows one finger.
struct Touch {
    Phase phase;
    Vec2 at;                     ///< On the screen, in logical units.
    bool isInterrupted = false;  ///< It ended without being lifted, so it presses no button.
};

/// Answers true when it has dealt with the touch, which then reaches nothing behind it.
using TouchHandler = std::function<bool(const Touch&)>;

}  // namespace gullywump
