#pragma once

#include <cstdint>
#include <string>

#include "engine/input/touch.h"

namespace gullywump {

/// One go at a level, written down as the commands with which playtest plays it again.
class Recording {
public:
    Recording(const std::string& scene, std::uint32_t seed);

    /// Only whole coordinates are kept.
    void touch(Phase phase, Vec2 at);
    void frame() { ++framesSinceTouch_; }

    std::string text() const;

private:
    std::string framesCommand() const;

    std::string commands_;
    int framesSinceTouch_ = 0;
};

}  // namespace gullywump
