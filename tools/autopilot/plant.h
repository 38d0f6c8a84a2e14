#pragma once

#include "tools/autopilot/task.h"

namespace gullywump {

/// Brings the seeds that he holds to a coral or to a sculpture's socket, until one takes.
/// Coral grows towards whoever plants it and can wall him in, so he is best at the reef's very tip,
/// with open water behind him.
class Plant final : public Task {
public:
    static constexpr Vec2 top{0, -35};

    /// The sides of this coral on which the reef ends.
    static std::vector<Vec2> openFlanks(const GameObject& coral, const Survey& survey);

    /// `side` is the way from the bed's centre to where the seeds come in from.
    Plant(GameObject& bed, Vec2 side, const Survey& survey)
        : Task("plant on", bed), side_(side), seedsAtStart_(survey.heldSeeds.size()) {}

    BerthWish wish(const Survey& survey) const override;
    float regret(const Survey& survey, const Routes& routes, Vec2 berth) const override;
    Progress work(const Cockpit& cockpit) override;

private:
    Vec2 side_;
    std::size_t seedsAtStart_;
    int framesBackingOff_ = 0;
};

}  // namespace gullywump
