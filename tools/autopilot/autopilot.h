#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

namespace gullywump {

struct AutopilotOptions {
    std::uint32_t firstSeed = 1;  ///< Each further try takes the next.
    // The hardest levels are won on only a few seeds in a hundred, and any change that moves a
    // game, even one that only mends a rule, picks other seeds.
    int mostTries = 120;
    std::ostream* log = nullptr;  ///< For a line on each task and each lost try.
};

/// How the last try at a level went.
struct Outcome {
    bool isWon = false;
    std::string excuse;  ///< Why the pilot gave up.
    int frames = 0;
    int tries = 0;
    std::uint32_t seed = 0;
    std::string recording;  ///< Commands for playtest.
};

/// The scenes of all the job sites' levels, in order.
std::vector<std::string> everyLevel();

/// Plays a level with the finger alone, from a fresh start of the game on each try, until it is
/// won or the tries run out. The same options always give the same outcome.
Outcome playLevel(const std::string& scene, const AutopilotOptions& options = {});

}  // namespace gullywump
