#pragma once

#include "engine/core/random.h"
#include "tools/autopilot/grudges.h"
#include "tools/autopilot/options.h"

namespace gullywump {

/// Decides what to do next, and learns from how it went. Of all the options it takes the cheapest:
/// the way to the berth, the reluctance, any grudge and any regret, and a little whim.
class Planner {
public:
    Planner(const Hints& hints, std::uint32_t seed)
        : memory_{hints, Temperament::forSeed(seed)}, whim_(seed) {}

    const Memory& memory() const { return memory_; }

    /// To be called on every frame.
    void watch(const Survey& survey);

    /// The navigator's bearings have to be fresh.
    std::unique_ptr<Task> choose(const Survey& survey, const Navigator& navigator);

    void noteEnd(const Task& task, Progress progress, const Survey& survey);

private:
    Memory memory_;
    Grudges grudges_;
    Random whim_;
    std::size_t urchinCount_ = 0;
};

}  // namespace gullywump
