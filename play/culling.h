#pragma once

#include "engine/display/stage.h"

namespace gullywump {

/// An object whose origin, and the box of its size about its origin, both lie outside this is
/// hidden. Levels are five screens wide.
constexpr Box cullingArea = screenArea.grownBy(40);

}  // namespace gullywump
