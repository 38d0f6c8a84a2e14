#pragma once

#include "tools/autopilot/grid.h"
#include "tools/autopilot/survey.h"

namespace gullywump {

/// The pilot's map: where the head fits, and how unwise it is to be there.
class Chart {
public:
    /// `keepOut` is a place that the hero is better off not going to.
    explicit Chart(std::optional<Box> keepOut) : keepOut_(keepOut) {}

    void update(const Survey& survey);

    /// Makes a place dearer for a good while, as something there has held the hero up.
    void noteSnag(Vec2 at, int frame) { snags_.push_back({at, frame}); }

    bool fitsHead(grid::Cell cell) const;

    /// Whether he may stop there. He can always swim through.
    bool allowsBerth(Vec2 at) const { return !keepOut_ || !keepOut_->contains(at); }

    /// What it costs to swim a unit's length through the cell: 1 in open water.
    float toll(grid::Cell cell) const { return toll_[cell]; }

    /// About the number of hazards that the tentacles would brush with the head in this cell.
    float danger(grid::Cell cell) const { return danger_[cell]; }

    /// Whether a tentacle could lie along the line, which it can through coral. The last stretch is
    /// not looked at, as what it leads to may well lie on the ground.
    bool isInSight(Vec2 from, Vec2 to) const;

    /// How far the point is from anything that stops the head, up to a limit.
    float room(Vec2 point) const { return room_.at(point); }

    /// Where something let go of would land.
    Vec2 groundBelow(Vec2 point, Vec2 down) const;

private:
    struct Snag {
        Vec2 at;
        int frame;
    };

    void chartFixtures(const Survey& survey);
    void chartBadPlaces(int frame);
    void chartClutter(const Survey& survey);
    void chartReef(const Survey& survey);
    void chartHazards(const Survey& survey);

    std::optional<Box> keepOut_;
    std::size_t fixtureCount_ = 0;
    std::vector<Snag> snags_;
    grid::Layer room_;
    grid::Layer roomButForCoral_;
    grid::Layer danger_;
    grid::Layer toll_;
};

}  // namespace gullywump
