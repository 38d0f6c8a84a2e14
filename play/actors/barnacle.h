#pragma once

#include "play/game_screen.h"

namespace gullywump {

/// A crust of barnacles. It cuts tentacles and eats seeds, without moving from its place.
GameObject& newBarnacle(GameScreen& screen, Vec2 at, BodyType ptype = BodyType::static_);

}  // namespace gullywump
