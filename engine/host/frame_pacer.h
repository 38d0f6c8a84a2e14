#pragma once

#include <algorithm>

#include "engine/clock/time.h"

namespace gullywump {

/// Turns real time into game frames.
class FramePacer {
public:
    /// How many frames are due now that this much more time has passed. After a stall the game
    /// catches up only a little, rather than race ahead of the player.
    int advance(std::chrono::duration<double> elapsed) {
        owed_ = std::min(owed_ + elapsed / Frames(1), mostFramesAtOnce);
        const int due = static_cast<int>(owed_);
        owed_ -= due;
        return due;
    }

    /// How far real time has got towards the next frame.
    float blend() const { return static_cast<float>(owed_); }

private:
    static constexpr double mostFramesAtOnce = 4;
    double owed_ = 0;
};

}  // namespace gullywump
