#pragma once

#include "tools/autopilot/navigator.h"

namespace gullywump {

/// What a task works with during one frame.
struct Cockpit {
    const Survey& survey;
    Navigator& navigator;
    Helm& helm;
};

enum class Progress {
    underWay,
    done,
    failed,
    snagged,  ///< Something held him up on the way.
    cut,      ///< It cost him some tentacle.
};

/// One thing that the pilot sets out to do, to one object. The planner weighs up many, by the cost
/// of the berths they wish for, and works at the best until it ends or has taken too long.
class Task {
public:
    Task(const char* verb, GameObject& object) : name(verb), target(object) {}
    virtual ~Task() = default;

    const char* const name;
    const Handle<GameObject> target;

    /// Where the head should be. Only while the target lasts.
    virtual BerthWish wish(const Survey& survey) const = 0;

    /// What doing it from this berth may cost later on. Slow to work out, and never negative.
    virtual float regret(const Survey&, const Routes&, Vec2 /*berth*/) const { return 0; }

    /// One frame's work.
    virtual Progress work(const Cockpit& cockpit) = 0;

    int framesAtBerth() const { return framesAtBerth_; }

protected:
    /// The point that he works on.
    virtual Vec2 aim() const { return target->position(); }

    /// Swims to the berth and stays there, plus `sway`.
    Progress makeForBerth(const Cockpit& cockpit, Vec2 sway = {});

    /// Swims to the berth, and then fishes about so as to bring what dangles onto the target.
    /// The head goes no further than `deepest` below the berth.
    Progress fish(const Cockpit& cockpit, const Dangler& bait, float deepest = INFINITY);

    /// The berth from which something that hangs so far down would lie on the target.
    BerthWish hangingOver(const Survey& survey, float drop) const;

private:
    int framesAtBerth_ = 0;
};

}  // namespace gullywump
