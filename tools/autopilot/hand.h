#pragma once

#include "tools/autopilot/recording.h"
#include "tools/playtest/driver.h"

namespace gullywump {

/// The pilot's only way of changing the game: one finger, which stays on the screen and off the
/// pause button, and comes down no more often than a quick person's. All it does is recorded.
class Hand {
public:
    /// Where the finger may go: the screen, less the strip that holds the pause button.
    static constexpr Box range{2, 46, 478, 318};

    Hand(Driver& driver, Recording& recording) : driver_(driver), recording_(recording) {}

    bool isDown() const { return downAt_.has_value(); }
    bool canPress() const { return framesSincePress_ >= framesPerPress; }

    /// Lifts the finger first if it is down. Only when `canPress`.
    void press(Vec2 at);
    void slide(Vec2 to);
    void lift();

    /// Lets the game run for a frame.
    void wait();

private:
    static constexpr int framesPerPress = 5;

    void touch(Phase phase, Vec2 at);

    Driver& driver_;
    Recording& recording_;
    std::optional<Vec2> downAt_;
    int framesSincePress_ = framesPerPress;
};

}  // namespace gullywump
