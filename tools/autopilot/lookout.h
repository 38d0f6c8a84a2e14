#pragma once

#include "tools/autopilot/chart.h"

namespace gullywump {

/// Keeps the tentacles out of harm's way over the next moment. It imagines swimming off in each
/// direction, with the tentacles trailing like ropes and the hazards keeping their course, and
/// weighs the likely cuts against straying from the velocity that is wanted.
class Lookout {
public:
    /// `prey` is a hazard that he means to get close to, or null.
    Lookout(const Survey& survey, const Chart& chart, const GameObject* prey);

    /// With a `caution` of 0 it is `wanted` itself.
    Vec2 safestVelocity(Vec2 wanted, float caution) const;

private:
    struct Knot {
        Vec2 at;
        Vec2 velocity;
        float slack;  ///< How far it can be from the knot above.
        float stake;  ///< How bad a cut here would be.
        bool isFirst;
    };

    float riskOf(Vec2 velocity) const;
    float riskAt(const Knot& knot, float seconds) const;
    Vec2 slide(Vec2 from, Vec2 step, float radius) const;

    const Survey& survey_;
    const Chart& chart_;
    std::vector<Hazard> hazards_;
    std::vector<Knot> knots_;
};

}  // namespace gullywump
