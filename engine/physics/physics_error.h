#pragma once

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/geometry.h"

namespace gullywump {

/// Something that Box2D would abort on or grind to a halt with: a number that is not finite. It is
/// thrown before Box2D sees the number, or as soon as a step has made one, and the world then steps
/// no more.
struct PhysicsError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

inline float requireFinite(float value, const char* what) {
    if (!std::isfinite(value)) throw PhysicsError(std::string(what) + " is not a finite number");
    return value;
}

inline Vec2 requireFinite(Vec2 value, const char* what) {
    if (!std::isfinite(value.x) || !std::isfinite(value.y)) {
        throw PhysicsError(std::string(what) + " is not a finite point");
    }
    return value;
}

}  // namespace gullywump
