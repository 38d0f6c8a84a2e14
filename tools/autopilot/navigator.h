#pragma once

#include "tools/autopilot/helm.h"
#include "tools/autopilot/routes.h"

namespace gullywump {

/// Gets the hero from place to place: keeps chart and routes fresh, follows a path, and shies away
/// from whatever is about to cut him.
class Navigator {
public:
    Navigator(Helm& helm, std::optional<Box> keepOut) : helm_(helm), chart_(keepOut) {}

    const Chart& chart() const { return chart_; }
    const Routes& routes() const { return routes_; }

    /// Charts the level afresh, and forgets the path that he was following.
    void takeBearings(const Survey& survey);

    /// One frame's swimming towards the best berth. Returns it, or nothing if there is none.
    /// Once he is there he keeps to it plus `sway`.
    std::optional<Vec2> makeFor(const Survey& survey, const BerthWish& wish, Vec2 sway = {});

    /// One frame's swimming at about this velocity, heedless of the chart.
    void drift(const Survey& survey, Vec2 velocity, const GameObject* prey = nullptr);

    /// Avoids this place from now on, and spends a moment backing away from it.
    void noteSnag(const Survey& survey);

    /// From 1, which keeps well clear of hazards, to 0, which takes no notice of them.
    float caution = 1;

private:
    Vec2 nextWaypoint(Vec2 head) const;

    Helm& helm_;
    Chart chart_;
    Routes routes_{chart_};
    int bearingsFrame_ = 0;
    std::vector<Vec2> path_;
    Vec2 backwards_;
    int backingUntil_ = 0;
};

}  // namespace gullywump
