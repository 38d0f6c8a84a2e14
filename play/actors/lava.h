#pragma once

#include "play/game_screen.h"

namespace gullywump {

struct LavaParameters {
    Vec2 at;
    float pull = -20;  ///< The vertical force on it: negative rises.
    Vec2 impulse;
};

/// A blob of lava, of random size. It cuts tentacles until it burns out or leaves the water.
class Lava final : public GameObject {
public:
    Lava(GameScreen& screen, const LavaParameters& parameters);

    float pull;

private:
    void enterFrame() override;

    float size_;
    int internalClock_ = 0;
};

Lava& newLava(GameScreen& screen, const LavaParameters& parameters);

}  // namespace gullywump
