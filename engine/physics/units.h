#pragma once

// Box2D, for the physics layer's own source files only.

#include <box2d/box2d.h>

#include "engine/core/geometry.h"

namespace gullywump {

constexpr float unitsPerMetre = 30;

inline b2Vec2 toMetres(Vec2 v) { return {v.x / unitsPerMetre, v.y / unitsPerMetre}; }
inline Vec2 toUnits(b2Vec2 v) { return {v.x * unitsPerMetre, v.y * unitsPerMetre}; }

/// For forces, impulses and gravity, which the game gives in Box2D's own units.
inline b2Vec2 unscaled(Vec2 v) { return {v.x, v.y}; }

}  // namespace gullywump
