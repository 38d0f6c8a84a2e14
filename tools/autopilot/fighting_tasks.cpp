/*
 * Shoots bubbles at prey and butts levers, each as a task that is worked a frame at a time. A shot
 * goes from finding a clear line, through several frames of aiming, to a wait for the hit; the
 * prey's disappearance is the success. A lever is pushed and released in turn until its rotation
 * has changed.
 */
#include "tools/autopilot/fighting_tasks.h"

#include "tools/autopilot/silhouette.h"

namespace gullywump {
namespace {

constexpr float shootingRange = 195;
constexpr float bubbleRadius = 30;
constexpr int framesOfFlight = 12;
constexpr float secondsOfLead = 0.1F;

constexpr float leverRange = 70;
constexpr int framesPerButt = 20;

}  // namespace

BerthWish Shoot::wish(const Survey& survey) const {
    const Vec2 prey = target->position();
    const float side = survey.hero.x() < prey.x ? -1 : 1;
    // The ideal place is up and to the side he is already on, so he needn't cross over the prey.
    // It is about 179 units away, within shooting range.
    return {.target = prey,
            .range = shootingRange,
            .ideal = prey + Vec2{side * 70, -165},
            .shyness = 0.5F};
}

Progress Shoot::work(const Cockpit& cockpit) {
    const Survey& survey = cockpit.survey;
    if (!target) return Progress::done;
    // The bubble gets 12 frames to arrive; if the target is still there after that, the shot has
    // missed.
    if (firedAt_ && survey.frame > *firedAt_ + framesOfFlight) return Progress::failed;
    // Once aiming has begun the line isn't judged again, so the drag is carried through.
    if (!firedAt_ && (cockpit.helm.isAiming() || hasClearShot(cockpit))) {
        const Vec2 lead = target->linearVelocity() * secondsOfLead;
        if (cockpit.helm.shoot(survey, aim() + lead)) firedAt_ = survey.frame;
        // Steering now would lift the finger and break off the aim.
        if (cockpit.helm.isAiming()) return Progress::underWay;
    }
    return makeForBerth(cockpit);
}

bool Shoot::hasClearShot(const Cockpit& cockpit) const {
    const Vec2 head = cockpit.survey.hero.position();
    const Vec2 prey = target->position();
    const float range = distance(head, prey);
    if (range > shootingRange || range < 2 * bubbleRadius) return false;

    // If nothing better comes up, he will try to bounce one in.
    const float room = std::max(bubbleRadius - static_cast<float>(framesAtBerth()) / 3, 0.0F);
    // The stretches next to the head and the prey are left out, so a range of 120 or less has no
    // samples here.
    for (float gone = 2 * bubbleRadius; gone < range - 2 * bubbleRadius; gone += grid::cellSize) {
        const Vec2 bubble = lerp(head, prey, gone / range);
        if (cockpit.navigator.chart().room(bubble) < room) return false;
    }
    // Of the urchins that a bubble swallows, it only gives one back.
    const auto isInTheWay = [&](const GameObject* urchin) {
        // The line runs 100 units past the prey, to count urchins behind it as well.
        return distanceToSegment(urchin->position(), head, prey + withLength(prey - head, 100)) <
               2.5F * bubbleRadius;
    };
    return cockpit.navigator.chart().isInSight(head, prey) &&
           std::ranges::count_if(cockpit.survey.urchins, isInTheWay) < 2;
}

BerthWish PullLever::wish(const Survey&) const {
    return {.target = handle(), .range = leverRange, .ideal = handle(), .shyness = 0.3F};
}

Progress PullLever::work(const Cockpit& cockpit) {
    // Measured from the rotation when the task was made, so a swing either way counts.
    if (std::abs(target->rotation() - rotationAtRest_) > 1) return Progress::done;
    // It only gives once the head comes away again.
    const Vec2 inwards = withLength(handle() - cockpit.survey.hero.position(), 50);
    // Frames 0 to 19 at the berth push towards the handle, 20 to 39 pull away, and so on.
    return makeForBerth(cockpit, inwards * (framesAtBerth() / framesPerButt % 2 == 0 ? 1 : -1));
}

}  // namespace gullywump
