#include "play/caption_layout.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace gullywump {
namespace {

constexpr float gap = 4;  // Between captions, so that they never seem to touch.

float shiftInto(float low, float high, float areaLow, float areaHigh) {
    if (high - low > areaHigh - areaLow) return (areaLow + areaHigh - low - high) / 2;
    if (low < areaLow) return areaLow - low;
    if (high > areaHigh) return areaHigh - high;
    return 0;
}

Box moved(const Box& box, Vec2 by) {
    return {box.left + by.x, box.top + by.y, box.right + by.x, box.bottom + by.y};
}

bool isClear(const Box& box, std::span<const Box> taken) {
    return std::ranges::none_of(taken, [&](const Box& each) { return box.touches(each); });
}

bool liesWithin(const Box& box, const Box& area) {
    return box.left >= area.left && box.right <= area.right && box.top >= area.top &&
           box.bottom <= area.bottom;
}

}  // namespace

Vec2 shiftInto(const Box& box, const Box& area) {
    return {shiftInto(box.left, box.right, area.left, area.right),
            shiftInto(box.top, box.bottom, area.top, area.bottom)};
}

Vec2 clearance(const Box& box, const Box& reach, std::span<const Box> taken, const Box& area) {
    // It comes to rest just above or below one of the others, or else just beside one.
    std::vector<Vec2> upOrDown;
    std::vector<Vec2> sideways;
    for (const Box& other : taken) {
        upOrDown.push_back({0, other.top - gap - reach.bottom});
        upOrDown.push_back({0, other.bottom + gap - reach.top});
        sideways.push_back({other.left - gap - reach.right, 0});
        sideways.push_back({other.right + gap - reach.left, 0});
    }
    const auto shortestFirst = [](std::vector<Vec2>& moves) {
        std::ranges::stable_sort(moves, {}, [](Vec2 move) { return length(move); });
    };
    shortestFirst(upOrDown);
    shortestFirst(sideways);

    std::optional<Vec2> nearestUp;
    for (const auto* moves : {&upOrDown, &sideways}) {
        for (const Vec2 move : *moves) {
            if (!isClear(moved(reach, move), taken)) continue;
            if (liesWithin(moved(box, move), area)) return move;
            if (!nearestUp && move.y < 0) nearestUp = move;
        }
    }
    // Above the highest of them it is always clear, and it may be there already.
    return nearestUp.value_or(Vec2{0, 0});
}

}  // namespace gullywump
