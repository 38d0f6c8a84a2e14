#pragma once

#include <map>

#include "engine/core/files.h"
#include "play/actors/starter_seed.h"

namespace gullywump {

/// What a completed ring sets off.
struct Sequel {
    std::optional<std::size_t> stage;  ///< Counted from 1.
    bool isFinalCheck = false;
};

/// Offsets are from the sculpture's position.
struct SensorPlan {
    Vec2 offset;
    Ring ring;
    Sequel sequel;
};

struct StageSeedPlan {
    char coralType;
    Vec2 offset;
    Ring ring;
    Sequel sequel;
};

struct SculpturePlan {
    struct Copy {
        Vec2 offset;
        float rotation = 0;
    };

    std::string pictures;  ///< "_A.png" makes it the outline, "_B.png" the finished figure.
    Size size;
    std::vector<Copy> copies{{}};
    std::vector<SensorPlan> sensors;
    std::vector<std::vector<StageSeedPlan>> stages;
    /// In place of what the player has earned.
    std::optional<int> fixedCapacity;
};

/// By constructor name, "newGeo1" to "newGeo8", from the file that the pictures are drawn from too.
/// Throws DataError for a faulty file.
std::map<std::string, SculpturePlan> readSculptureCatalogue(const Path& file);

}  // namespace gullywump
