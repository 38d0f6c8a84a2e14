#pragma once

#include "tools/autopilot/chart.h"

namespace gullywump {

/// A place for the head from which a job can be done.
struct Berth {
    Vec2 at;
    float cost;  ///< Of getting there and being there, as a length of open water.
};

/// What makes a good berth.
struct BerthWish {
    Vec2 target;  ///< Has to be in sight,
    float range;  ///< and no further off than this.
    Vec2 ideal;
    Box bounds = grid::area;           ///< Not to be left, even to sway.
    float shyness = 1;                 ///< How much hazards about the berth count.
    const GameObject* prey = nullptr;  ///< A hazard that is not to be shied away from.
};

/// The cheapest way from one place to every other on the chart, by Dijkstra's method.
class Routes {
public:
    explicit Routes(const Chart& chart) : chart_(chart) {}

    void planFrom(Vec2 start);

    /// Nothing if the head can get to none.
    std::optional<Berth> findBerth(const BerthWish& wish) const;

    /// From the start to a place that the head can get to.
    std::vector<Vec2> pathTo(Vec2 end) const;

    /// The share of the sea that he can now get to, but could not from `berth` with a disc blocked.
    float shareCutOff(Vec2 berth, Vec2 centre, float radius) const;

    /// The share of the square about a point that he can get to.
    float shareOpen(Vec2 centre, float radius) const;

private:
    const Chart& chart_;
    grid::Layer cost_;
    std::vector<grid::Cell> previous_;
};

}  // namespace gullywump
