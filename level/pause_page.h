#pragma once

#include "level/level_scene.h"

namespace gullywump {

/// Restart, resume and quit, over a paused level.
Group& newPausePage(LevelScene& level);

}  // namespace gullywump
