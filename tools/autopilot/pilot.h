#pragma once

#include "tools/autopilot/planner.h"
#include "tools/autopilot/referee.h"

namespace gullywump {

/// Plays the level on show, a frame at a time: works at one task until it ends or goes wrong, and
/// then asks the planner for the next. The longer he gets nowhere, the bolder he grows.
class Pilot {
public:
    /// With a `log`, he tells there of each task as it ends.
    Pilot(Hand& hand, const Hints& hints, std::uint32_t seed, std::ostream* log)
        : helm_(hand), navigator_(helm_, hints.keepOut), planner_(hints, seed), log_(log) {}

    /// This frame's touches.
    void fly(const Survey& survey);

    /// Why there is no use in going on, or null.
    const char* reasonToGiveUp(const Survey& survey) const {
        return referee_.reasonToGiveUp(survey, planner_.memory());
    }

private:
    void beginTask(const Survey& survey);
    Progress workAtTask(const Survey& survey);
    void endTask(const Survey& survey, Progress progress);

    Helm helm_;
    Navigator navigator_;
    Planner planner_;
    Referee referee_;
    std::ostream* log_;

    std::unique_ptr<Task> task_;
    int taskBegan_ = 0;
    std::size_t segments_ = 0;
    Vec2 lastPlace_;
    int lastMoved_ = 0;
};

}  // namespace gullywump
