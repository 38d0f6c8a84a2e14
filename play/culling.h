#pragma once

#include "engine/display/stage.h"

namespace gullywump {

/// What lies wholly outside this is hidden. Levels are five screens wide.
constexpr Box cullingArea = screenArea.grownBy(40);

}  // namespace gullywump
