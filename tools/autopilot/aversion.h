#pragma once

#include <algorithm>

namespace gullywump {

/// A cost that sets in at some range from a thing, and grows steadily on the way towards it.
struct Aversion {
    float range;
    float perUnit;

    constexpr float at(float distance) const { return perUnit * std::max(range - distance, 0.0F); }
};

}  // namespace gullywump
