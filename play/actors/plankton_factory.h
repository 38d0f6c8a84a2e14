#pragma once

#include "play/game_screen.h"

namespace gullywump {

struct FactoryParameters {
    Vec2 at;
    int numEggs = 0;
    int numPepperEggs = 0;
};

/// Hatches plankton from its top at fixed frames of the scene. An egg whose time comes while the
/// water is crowded is lost.
GameObject& newPlanktonFactory(GameScreen& screen, const FactoryParameters& parameters);

}  // namespace gullywump
