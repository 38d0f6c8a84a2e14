#pragma once

#include "tools/autopilot/task.h"

namespace gullywump {

/// Sweeps the tips of the tentacles over something until they grip it or eat it.
class Fetch final : public Task {
public:
    explicit Fetch(GameObject& object) : Task("fetch", object) {}
    BerthWish wish(const Survey& survey) const override;
    Progress work(const Cockpit& cockpit) override;
};

/// Lowers the starfish that he holds onto an urchin.
class Feed final : public Task {
public:
    explicit Feed(GameObject& urchin) : Task("feed on", urchin) {}
    BerthWish wish(const Survey& survey) const override;
    Progress work(const Cockpit& cockpit) override;

private:
    Vec2 aim() const override;
};

/// Lets the starfish fall on an urchin from a safe height.
class DropOn final : public Task {
public:
    explicit DropOn(GameObject& urchin) : Task("drop on", urchin) {}
    BerthWish wish(const Survey& survey) const override;
    Progress work(const Cockpit& cockpit) override;
};

/// Lets go of everything at a place, or wherever he is if it takes too many frames to get there.
class Unload final : public Task {
public:
    Unload(Hero& hero, Vec2 place, int frames)
        : Task("unload", hero), place_(place), framesLeft_(frames) {}
    BerthWish wish(const Survey& survey) const override;
    Progress work(const Cockpit& cockpit) override;

private:
    Vec2 place_;
    int framesLeft_;
};

/// Makes for a place, or a safer one near it, for so many frames.
class Wait final : public Task {
public:
    Wait(Hero& hero, Vec2 place, int frames)
        : Task("wait", hero), place_(place), framesLeft_(frames) {}
    BerthWish wish(const Survey& survey) const override;
    Progress work(const Cockpit& cockpit) override;

private:
    Vec2 place_;
    int framesLeft_;
};

}  // namespace gullywump
