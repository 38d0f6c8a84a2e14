/*
 * Carries out the tasks in which the hero grips, lowers or lets go of things, one call of `work`
 * at a time. `wish` describes the place to hang or stop at, and `work` first looks for success or
 * failure, then steers with `fish` or `makeForBerth`. The count from `framesAtBerth` drives the
 * later stages: it lowers the starfish, loosens an aim or times a release.
 */
#include "tools/autopilot/carrying_tasks.h"

namespace gullywump {
namespace {

constexpr float tipSlack = 8;
constexpr float planktonDepth = 0.7F;  // Of his reach: they do not keep still for the tips.
constexpr float starfishLegs = 15;
constexpr float feedDescent = 0.25F;  // A frame. Slack tentacles would lie down among the urchins.

constexpr float safeHeight = 45;
constexpr float closeEnoughToDrop = 25;
constexpr float clamRadius = 60;
constexpr int framesToSettle = 20;

constexpr float leeway = 150;

}  // namespace

BerthWish Fetch::wish(const Survey& survey) const {
    const bool isPlankton = target->actorType == ActorType::plankton;
    BerthWish above = hangingOver(
        survey, isPlankton ? survey.reach * planktonDepth : survey.freeReach - tipSlack);
    // There will be other seeds and other plankton, but there is no doing without the starfish.
    if (target->actorType != ActorType::starfish) above.shyness = 2.5F;
    return above;
}

Progress Fetch::work(const Cockpit& cockpit) {
    const Survey& survey = cockpit.survey;
    // Success is tested before failure, as gripping the target may use up the last free tentacle.
    if (!target || target->stuck == Stuck::held) return Progress::done;
    if (survey.freeCircles.empty() || survey.heldJunk) return Progress::failed;
    const auto fromTarget = [&](const Dangler& circle) {
        return distance(circle.object->position(), aim());
    };
    return fish(cockpit, *std::ranges::min_element(survey.freeCircles, {}, fromTarget));
}

Vec2 Feed::aim() const {
    // One that rides a wheel will come to the top by itself.
    const auto& wheel = target->gparent;
    if (!wheel) return target->position();
    // The point straight above the hub, as far from it as the urchin is. With the hub at (100,
    // 200) and the urchin at (130, 240), which is 50 away, the aim is (100, 150).
    return wheel->position() - Vec2{0, distance(wheel->position(), target->position())};
}

BerthWish Feed::wish(const Survey& survey) const {
    BerthWish above = hangingOver(survey, survey.heldStarfish->drop + starfishLegs);
    above.prey = target.get();
    above.shyness = 0.5F;
    return above;
}

Progress Feed::work(const Cockpit& cockpit) {
    if (!target) return Progress::done;
    if (!cockpit.survey.heldStarfish) return Progress::failed;
    // The descent grows with the time at the berth: after 40 frames it is 10 units.
    return fish(cockpit, *cockpit.survey.heldStarfish,
                static_cast<float>(framesAtBerth()) * feedDescent);
}

BerthWish DropOn::wish(const Survey& survey) const {
    return hangingOver(survey, survey.reach + safeHeight);
}

Progress DropOn::work(const Cockpit& cockpit) {
    const Survey& survey = cockpit.survey;
    if (!target || !survey.heldStarfish) return Progress::done;

    const Vec2 miss = aim() - survey.heldStarfish->object->position();
    // The cross product leaves only the part of the miss that lies across `down`, as the fall
    // itself covers the rest. When `down` is (0, 1), it is simply the difference in x.
    const float sideways = std::abs(miss.x * survey.down.y - miss.y * survey.down.x);
    // The tolerance widens so that a swaying starfish is let go of in the end: 30 frames at the
    // berth allow a miss of up to 40 units.
    const bool isLinedUp = framesAtBerth() > framesToSettle &&
                           sideways < closeEnoughToDrop + static_cast<float>(framesAtBerth()) / 2;
    const bool isShutIn = std::ranges::any_of(survey.hazards, [&](const Hazard& hazard) {
        return hazard.isClam() && distance(hazard.at, aim()) < clamRadius;
    });
    // When the finger can't press yet, `drop` returns false, and he keeps his berth and tries
    // again on the next call.
    if (isLinedUp && !isShutIn && cockpit.helm.drop(survey)) return Progress::done;
    return makeForBerth(cockpit);
}

BerthWish Unload::wish(const Survey&) const {
    return {.target = place_, .range = leeway, .ideal = place_};
}

Progress Unload::work(const Cockpit& cockpit) {
    // The countdown only runs while he hasn't settled. Once below zero it stays there, so a drop
    // that was refused is tried again on each call.
    const bool isTime = framesAtBerth() > framesToSettle || --framesLeft_ < 0;
    if (isTime && cockpit.helm.drop(cockpit.survey)) return Progress::done;
    // Failing to find a way doesn't fail the task: the next call takes the count to -1 and drops
    // the load wherever he is.
    if (makeForBerth(cockpit) == Progress::failed) framesLeft_ = 0;
    return Progress::underWay;
}

BerthWish Wait::wish(const Survey&) const {
    return {.target = place_, .range = leeway, .ideal = place_, .shyness = 3};
}

Progress Wait::work(const Cockpit& cockpit) {
    // With 2 frames given, two calls steer and the third is done. A failure to reach the berth is
    // passed on.
    return --framesLeft_ < 0 ? Progress::done : makeForBerth(cockpit);
}

}  // namespace gullywump
