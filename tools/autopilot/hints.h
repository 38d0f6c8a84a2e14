#pragma once

#include <optional>
#include <string>

#include "engine/core/geometry.h"

namespace gullywump {

/// What a player would learn about a level by losing it once. hints.toml explains the fields.
struct Hints {
    int coralBeforeSculpture = 0;
    int seedsPerTrip = 0;
    bool urchinsReturn = false;
    std::string lever;
    std::optional<Vec2> chute;
    std::optional<Box> keepOut;
};

/// Most levels have none. Throws DataError if the file is faulty.
Hints hintsFor(const std::string& scene);

}  // namespace gullywump
