#pragma once

#include <memory>

#include "tools/autopilot/hints.h"
#include "tools/autopilot/task.h"

namespace gullywump {

/// The ways in which one try differs from the next, as no one style of play suits every level.
struct Temperament {
    bool plantsWithStarfish;  ///< Quicker than putting it down first, but coral may bury it.
    bool isHunter;            ///< Clears the crabs away before he starts work.
    bool dropsStarfish;       ///< Spares the tentacles, but the seeds are laid wherever it lands.

    static Temperament forSeed(std::uint32_t seed) {
        return {(seed & 1) != 0, (seed & 2) == 0, (seed & 4) == 0};
    }
};

/// What the pilot knows that he cannot see.
struct Memory {
    Hints hints;
    Temperament temperament;
    std::vector<const GameObject*> pulledLevers;
    int lastSeedDue = 0;        ///< The frame by which the starfish will have laid all it owes.
    int starfishBusyUntil = 0;  ///< It has been set down by an urchin, and is left to it.
    int gripsSinceMeal = 0;     ///< On the starfish.
    int snagsInARow = 0;
    int waitsInARow = 0;

    bool areSeedsDue(const Survey& survey) const { return survey.frame < lastSeedDue; }
};

struct Option {
    std::unique_ptr<Task> task;
    /// How much further he would swim to do something else, or if negative to do this.
    float reluctance;
};

/// Every task that makes sense just now, whether or not he can get to it. This is all that the
/// pilot knows of how the game is won.
std::vector<Option> listOptions(const Survey& survey, const Chart& chart, const Memory& memory);

}  // namespace gullywump
