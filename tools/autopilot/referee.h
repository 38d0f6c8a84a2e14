#pragma once

#include "tools/autopilot/options.h"

namespace gullywump {

/// Watches how a try is going, and calls it off once it can no longer be won. The game itself never
/// does: a player simply restarts.
class Referee {
public:
    /// To be called on every frame.
    void watch(const Survey& survey, const Memory& memory);

    /// Since the last new coral, filled socket, eaten urchin or caught crab.
    int framesWithoutProgress() const { return framesWithoutProgress_; }

    /// Null while there is hope.
    const char* reasonToGiveUp(const Survey& survey, const Memory& memory) const;

private:
    std::optional<std::ptrdiff_t> bestTally_;
    std::size_t crabCount_ = 0;
    int framesWithoutProgress_ = 0;
};

}  // namespace gullywump
