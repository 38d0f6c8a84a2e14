#pragma once

#include "play/game_screen.h"

namespace gullywump {

/// A current that leans gravity to the right and then to the left, for cycles of random length.
class GustCurrent {
public:
    /// Starts blowing at once. A cycle lasts from 1 to `longestCycle` hundreds of ticks.
    GustCurrent(GameScreen& screen, float strength, int longestCycle);

    /// True if a new cycle has just begun.
    bool tick();

private:
    void beginCycle();

    GameScreen& screen_;
    float strength_;
    int longestCycle_;
    int currentCounter_ = 0;
    int currentTarget_ = 0;
};

}  // namespace gullywump
