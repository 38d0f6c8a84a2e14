#pragma once

#include "tools/autopilot/chart.h"

namespace gullywump {

/// A place from which to let things fall.
struct Landing {
    Vec2 berth;
    float drawbacks;  ///< Of the ground below, as a length of open water.
};

/// Nearby places for a starfish and its seeds: far from hazards, and from coral that would grow
/// round it.
std::vector<Landing> nurseries(const Survey& survey, const Chart& chart);

/// Nearby places for a log: away from where he found it, and from seeds that it would bury.
std::vector<Landing> tipsForJunk(const Survey& survey, const Chart& chart);

}  // namespace gullywump
