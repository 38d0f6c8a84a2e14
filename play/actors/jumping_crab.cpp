/*
 * Assembles a crab from a body and two jointed legs, then animates it with forces while it has a
 * target. Each chase advances the bob clock, pushes the body up for part of the cycle, holds the
 * upper legs at their spread and tests whether to hop. A hop suspends all of that except the clock
 * until a timer clears isJumping.
 */
#include "play/actors/jumping_crab.h"

namespace gullywump {
namespace {

constexpr Material crabMaterial{.density = 0.5F, .friction = 0.8F, .bounce = 0.1F};
constexpr Outline crabOutline = polygon({{-30, 17}, {8, -21}, {25, -22}, {31, 20}});

constexpr CrabPartPlan shortLeg(Vec2 centre, float rotation) {
    return {.picture = "jcrabLeg1.png",
            .size = {11, 43},
            .centre = centre,
            .rotation = rotation,
            .material = crabMaterial};
}
constexpr CrabPartPlan longLeg(Vec2 centre, float rotation) {
    return {.picture = "jcrabLeg2.png",
            .size = {11, 47},
            .centre = centre,
            .rotation = rotation,
            .material = crabMaterial};
}

struct LegPlan {
    CrabPartPlan upper;
    CrabPartPlan lower;
    Vec2 hip;
    Vec2 knee;
    float spread;  ///< The rotation at which it tries to hold the upper leg.
};

constexpr LegPlan leftLeg{.upper = shortLeg({-19, -6}, 157),
                          .lower = longLeg({-36, -2}, -165),
                          .hip = {-12, 8},
                          .knee = {-29, -23},
                          .spread = 140};
constexpr LegPlan rightLeg{.upper = longLeg({34, -4}, -135),
                           .lower = shortLeg({52, 2}, 173),
                           .hip = {18, 7},
                           .knee = {47, -18},
                           .spread = -125};
constexpr Limits kneeBend{-55, 55};
constexpr float legTorque = 5;

constexpr float pushHeight = 20;
constexpr int bobCycle = 40;
constexpr int bobEnds = 10;
constexpr Vec2 bobForce{0, -25};
constexpr float hopReach = 20;
constexpr Vec2 hopImpulse{0, -40};
constexpr Milliseconds restAfterHop = 4000ms;

// The lower leg is pinned to the upper one, not to the body, so the upper leg alone is returned:
// steering it carries the rest. Hip and knee are both offsets from the crab's position.
GameObject& addLeg(GameObject& crab, const LegPlan& plan) {
    GameObject& upper = newCrabPart(crab, plan.upper);
    crab.pinLimb(upper, crab.position() + plan.hip);
    upper.pinLimb(newCrabPart(crab, plan.lower), crab.position() + plan.knee, kneeBend);
    return upper;
}

// The torque has a fixed size and only its sign depends on the error. A left leg at 157 is past
// its spread of 140 and gets -5; at exactly 140 it gets nothing.
void holdSpread(GameObject& leg, const LegPlan& plan) {
    if (leg.rotation() > plan.spread) leg.applyTorque(-legTorque);
    if (leg.rotation() < plan.spread) leg.applyTorque(legTorque);
}

}  // namespace

JumpingCrab::JumpingCrab(GameScreen& screen, Vec2 at) : ChasingCrab(screen, at) {
    newImage(*this, "jcrabBody.png");
    primaryImage = "jcrabBodySmall.png";
    addBody({.outline = crabOutline, .material = crabMaterial});
    leftUpperLeg_ = addLeg(*this, leftLeg);
    rightUpperLeg_ = addLeg(*this, rightLeg);
    toFront();
}

void JumpingCrab::chase(const GameObject& target) {
    // Runs from 1 to 40 and back to 1, even during a hop. The upward push below acts on values 1
    // to 9, so on nine frames in forty.
    internalClock = internalClock % bobCycle + 1;
    if (isJumping) return;

    if (internalClock < bobEnds) applyForce(bobForce, aheadPoint(pushHeight));
    holdSpread(*leftUpperLeg_, leftLeg);
    holdSpread(*rightUpperLeg_, rightLeg);
    // Smaller y is higher. A target 19 to either side and above sets off a hop; one 20 away does
    // not.
    if (target.y() < y() && std::abs(target.x() - x()) < hopReach) {
        hop();
        // hop leaves the flag set, so without this timer the crab would stay limp.
        clock().after(*this, restAfterHop, [this] { isJumping = false; });
    }
}

void JumpingCrab::hop() {
    applyLinearImpulse(hopImpulse, aheadPoint(pushHeight));
    isJumping = true;
}

JumpingCrab& newJumpingCrab(GameScreen& screen, Vec2 at) { return make<JumpingCrab>(screen, at); }

}  // namespace gullywump
