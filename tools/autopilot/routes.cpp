/*
 * Spreads out from the start over the chart's cells and keeps, for each, the lowest cost of
 * getting there and the cell before it. The other methods only read those two tables, so a plan
 * has to be made first, and made anew when the chart or the start changes. An infinite cost marks
 * a cell that was not reached.
 */
#include "tools/autopilot/routes.h"

#include <queue>

namespace gullywump {
namespace {

constexpr grid::Cell nowhere = -1;

struct Step {
    int offset;
    float length;
};

constexpr float straight = grid::cellSize;
constexpr float diagonal = grid::cellSize * std::numbers::sqrt2_v<float>;
constexpr int row = grid::columns;
constexpr Step steps[] = {{-1, straight},      {1, straight},        {-row, straight},
                          {row, straight},     {-row - 1, diagonal}, {-row + 1, diagonal},
                          {row - 1, diagonal}, {row + 1, diagonal}};

// A head pressed against a rock is in a cell that is too tight for it, and has to find a way out.
constexpr float wriggleRoom = 30;

constexpr float costOfStraying = 25;  // For each unit's length from the ideal berth.
constexpr float costOfDanger = 2000;

}  // namespace

void Routes::planFrom(Vec2 start) {
    cost_ = grid::Layer(INFINITY);
    previous_.assign(grid::cellCount, nowhere);
    const auto isOpen = [&](grid::Cell cell) {
        if (!grid::isCell(cell)) return false;
        if (chart_.fitsHead(cell)) return true;
        const Vec2 centre = grid::centreOf(cell);
        return distance(centre, start) < wriggleRoom && chart_.room(centre) > 0;
    };

    using Entry = std::pair<float, grid::Cell>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> frontier;
    frontier.emplace(0, grid::cellAt(start));
    cost_[grid::cellAt(start)] = 0;
    while (!frontier.empty()) {
        const auto [cost, cell] = frontier.top();
        frontier.pop();
        // A cell is queued again each time a cheaper way to it is found, so its older, dearer
        // entries have to be passed over here.
        if (cost > cost_[cell]) continue;
        for (const Step& step : steps) {
            const grid::Cell next = cell + step.offset;
            if (!isOpen(next)) continue;
            const float through = cost + step.length * chart_.toll(next);
            if (through >= cost_[next]) continue;
            cost_[next] = through;
            previous_[next] = cell;
            frontier.emplace(through, next);
        }
    }
}

std::optional<Berth> Routes::findBerth(const BerthWish& wish) const {
    // These count for little in the choice, or the pilot would always stop short.
    constexpr float weightOfWay = 0.3F;
    const float dangerAtIdeal = costOfDanger * chart_.danger(grid::cellAt(wish.ideal));
    std::optional<Berth> best;
    float lowestScore = INFINITY;
    const Box near = grid::squareAbout(wish.target, wish.range);
    grid::forEachIn(near, [&](grid::Cell cell, Vec2 centre) {
        const float straying = costOfStraying * distance(centre, wish.ideal);
        const float danger = costOfDanger * chart_.danger(cell);
        // Ten units from the ideal weigh 250, as much as 833 units of the way. A cell out of reach
        // scores infinity, which is never below the lowest, so it cannot be chosen.
        const float score = straying + weightOfWay * (cost_[cell] + danger);
        if (score >= lowestScore || distance(centre, wish.target) > wish.range) return;
        if (!wish.bounds.contains(centre) || !chart_.allowsBerth(centre)) return;
        if (!chart_.isInSight(centre, wish.target)) return;
        lowestScore = score;
        // The price is not the score: the way counts in full here, since tasks are compared by it.
        // Danger at the ideal berth is charged even if he keeps to a calmer one.
        best = {centre, cost_[cell] + straying + wish.shyness * std::max(danger, dangerAtIdeal)};
    });
    return best;
}

float Routes::shareCutOff(Vec2 berth, Vec2 centre, float radius) const {
    std::vector<bool> isLeft(grid::cellCount);
    float whole = 0;
    for (grid::Cell cell = 0; cell < grid::cellCount; ++cell) {
        // Cells inside the disc count neither as open sea nor as cut off.
        isLeft[cell] =
            std::isfinite(cost_[cell]) && distance(grid::centreOf(cell), centre) > radius;
        if (isLeft[cell]) ++whole;
    }
    // The berth is reached even if the disc covers it, hence the one added to the whole below.
    // With 399 cells left and 100 reached, the share cut off is 1 - 100 / 400, or 0.75.
    std::vector<grid::Cell> reached{grid::cellAt(berth)};
    for (std::size_t i = 0; i < reached.size(); ++i) {
        for (const Step& step : steps) {
            const grid::Cell next = reached[i] + step.offset;
            if (!grid::isCell(next) || !isLeft[next]) continue;
            isLeft[next] = false;
            reached.push_back(next);
        }
    }
    return std::max(1 - static_cast<float>(reached.size()) / (whole + 1), 0.0F);
}

float Routes::shareOpen(Vec2 centre, float radius) const {
    float open = 0;
    grid::forEachIn(grid::squareAbout(centre, radius), [&](grid::Cell cell, Vec2) {
        if (std::isfinite(cost_[cell])) open += grid::cellSize * grid::cellSize;
    });
    return std::min(open / (4 * radius * radius), 1.0F);
}

std::vector<Vec2> Routes::pathTo(Vec2 end) const {
    std::vector<Vec2> path;
    // The start has no cell before it, which ends the walk. For a place out of reach, the path is
    // that one cell alone.
    for (grid::Cell cell = grid::cellAt(end); cell != nowhere; cell = previous_[cell]) {
        path.push_back(grid::centreOf(cell));
    }
    std::ranges::reverse(path);
    return path;
}

}  // namespace gullywump
