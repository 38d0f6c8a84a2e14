#pragma once

#include "engine/engine.h"

namespace gullywump {

/// Counts this launch, and on each `every`th asks the player to rate the game at `link`.
void offerRating(Engine& engine, int every, const std::string& link);

}  // namespace gullywump
