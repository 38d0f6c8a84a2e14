#pragma once

#include <cstdint>
#include <random>

namespace gullywump {

/// The game's one source of chance: the same seed and the same touches give the same game.
class Random {
public:
    explicit Random(std::uint32_t seed) : generator_(seed) {}

    /// A whole number from `lowest` to `highest`, both included.
    int between(int lowest, int highest) {
        // Not std::uniform_int_distribution, whose draws differ between standard libraries.
        const auto span = static_cast<std::uint64_t>(highest - lowest) + 1;
        return lowest + static_cast<int>((generator_() * span) >> 32);
    }

private:
    std::mt19937 generator_;
};

}  // namespace gullywump
