#pragma once

#include "play/game_screen.h"

namespace gullywump {

/// A hub that sweeps four logs round, pushing whatever they meet.
GameObject& newPinwheel(GameScreen& screen, Vec2 at);

/// A turning cross of two logs, with an urchin on each end.
GameObject& newPinwheel2(GameScreen& screen, Vec2 at, bool reverse = false);

}  // namespace gullywump
