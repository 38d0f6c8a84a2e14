/*
 * Steers the head to a berth near the target, then swings what dangles from it onto the aim point,
 * with a count of frames near the berth widening the swing.
 */
#include "tools/autopilot/task.h"

namespace gullywump {
namespace {

constexpr float atBerth = 70;
constexpr float spareRange = 35;

// The longer nothing bites, the wider he casts.
constexpr float longestCorrection = 40;
constexpr float castPerFrame = 0.4F;
constexpr float widestCast = 45;
constexpr float castRadiansPerFrame = 0.14F;

}  // namespace

Progress Task::makeForBerth(const Cockpit& cockpit, Vec2 sway) {
    const auto berth = cockpit.navigator.makeFor(cockpit.survey, wish(cockpit.survey), sway);
    if (!berth) return Progress::failed;
    // The count is never reset, so drifting off keeps the width already reached.
    if (distance(*berth, cockpit.survey.hero.position()) < atBerth) ++framesAtBerth_;
    return Progress::underWay;
}

Progress Task::fish(const Cockpit& cockpit, const Dangler& bait, float deepest) {
    const Vec2 miss = aim() - bait.object->position();
    const auto frames = static_cast<float>(framesAtBerth_);
    const float phase = frames * castRadiansPerFrame;
    // Vertical swing runs from -0.2 to 0.8 of the width, so mostly downward; the width reaches 45
    // after 113 frames.
    const Vec2 cast = Vec2{std::sin(phase), 0.3F + 0.5F * std::sin(phase * 0.6F)} *
                      std::min(frames * castPerFrame, widestCast);
    // Half the miss is corrected, up to 40: 60 off gives 30, 100 off gives 40.
    const Vec2 sway = withLength(miss, std::min(length(miss) / 2, longestCorrection)) + cast;
    return makeForBerth(cockpit, {sway.x, std::min(sway.y, deepest)});
}

BerthWish Task::hangingOver(const Survey& survey, float drop) const {
    const Vec2 at = aim();
    // With `down` at (0, 1) and a drop of 100, the ideal is 100 above the aim and the range 135.
    return {.target = at, .range = drop + spareRange, .ideal = at - survey.down * drop};
}

}  // namespace gullywump
