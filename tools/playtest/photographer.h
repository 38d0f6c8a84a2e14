#pragma once

#include "tools/playtest/driver.h"

namespace gullywump {

/// Takes pictures of a driven game, and leaves the game as it was.
struct Photographer {
    int width = 960;
    int height = 640;
    bool showsOutlines = false;

    /// What the player would see.
    void shot(const Driver& driver, const Path& file) const;

    /// The whole play field, from wall to wall.
    void panorama(const Driver& driver, const Path& file) const;
};

}  // namespace gullywump
