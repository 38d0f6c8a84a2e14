#pragma once

#include "tools/autopilot/task.h"

namespace gullywump {

/// Finds a clear line to a crab, and sends a bubble along it.
class Shoot final : public Task {
public:
    explicit Shoot(GameObject& prey) : Task("shoot", prey) {}
    BerthWish wish(const Survey& survey) const override;
    Progress work(const Cockpit& cockpit) override;

private:
    bool hasClearShot(const Cockpit& cockpit) const;

    std::optional<int> firedAt_;
};

/// Butts a trap door's lever with the head, until it swings.
class PullLever final : public Task {
public:
    /// Places worth trying, as either end may be buried.
    static constexpr float handles[] = {-55, 0, 55};

    /// `along` is how far from its centre, towards its top.
    PullLever(GameObject& lever, float along)
        : Task("pull", lever), along_(along), rotationAtRest_(lever.rotation()) {}
    BerthWish wish(const Survey& survey) const override;
    Progress work(const Cockpit& cockpit) override;

private:
    Vec2 handle() const { return target->aheadPoint(along_); }

    float along_;
    float rotationAtRest_;
};

}  // namespace gullywump
