/*
 * Builds a starfish from a body, four pinned legs and a hidden wheel at the end of each, and walks
 * it with a table of timed torques. While upright, each frame advances the gait clock, turns the
 * legs if a stride is on and always turns the feet. At the end of a cycle it looks for the nearest
 * urchin and sets its direction. Toppling suspends all this in favour of righting.
 */
#include "play/actors/starfish.h"

#include <utility>

namespace gullywump {
namespace {

constexpr BodyDefinition starfishBody{
    .outline = polygon({{0, 8}, {-19, 2}, {-18, -6}, {0, -12}, {25, -6}}),
    .material = {.density = 0.5F, .friction = 1, .bounce = 0.1F},
    .group = defaultGroup};
constexpr BodyDefinition footBody{.outline = circle(5),
                                  .material = {.density = 1, .friction = 2, .bounce = 0.1F},
                                  .group = tentacleGroup};
constexpr Material legMaterial{.density = 1.5F, .friction = 0.7F, .bounce = 0.1F};

// Centre and hip are offsets from the body. The order of the plans fixes the index used in legs_,
// feet_ and every torque array, so they must be reordered together.
struct LegPlan {
    char letter;
    Size size;
    Vec2 centre;
    Vec2 hip;
    Limits swing;
    Vec2 foot;  ///< From the leg's centre.
    Polygon outline;
};

// clang-format off
constexpr std::array<LegPlan, 4> legPlans{{
    {'A', {44, 22}, {-28, 1}, {-18, 0}, {-25, 25}, {-23, 3},
          {{-21, 4}, {2, -4}, {10, 2}, {-10, 9}}},
    {'B', {48, 22}, {31, 1},  {17, 0},  {-25, 25}, {23, 3},
          {{-10, 1}, {1, -4}, {20, 2}, {10, 8}}},
    {'D', {36, 25}, {-14, 4}, {-7, 2},  {-50, 25}, {-15, 9},
          {{-15, 10}, {-4, 0}, {10, -2}, {4, 10}}},
    {'E', {36, 25}, {15, 4},  {4, 1},   {-25, 50}, {16, 5},
          {{-12, 3}, {2, -3}, {15, 6}, {2, 10}}},
}};

/// A stretch of the gait's clock, and the torques on legs A, B, D and E during it.
struct Stride {
    // Both ends are included: a stride from 10 to 12 lasts three frames.
    int first;
    int last;
    std::array<float, 4> goingRight;
    std::array<float, 4> goingLeft;
    bool onAlternateFrames = false;
};

// On frames 10 to 12 going right, only leg E is turned, by 14. In the first four strides, going
// left is the mirror image: A trades with B, D with E, and the signs flip.
constexpr Stride gait[] = {
    {1,  2,  {0, 14, 0, 0},     {-14, 0, 0, 0}},
    {10, 12, {0, 0, 0, 14},     {0, 0, -14, 0}},
    {20, 22, {0, 0, -14, 0},    {0, 0, 0, 14}},
    {30, 32, {-14, 0, 0, -14},  {0, 14, 14, 0}},
    {40, 44, {-14, -20, -7, 7}, {20, 14, 7, -7}, true},
};
// clang-format on

constexpr int gaitLength = 100;
constexpr float stridingFootTorque = 8;
constexpr float restingFootTorqueRight = 1;
constexpr float restingFootTorqueLeft = -2;

constexpr float toppledAngle = 80;
constexpr float rightingTorque = 20;

std::string pictureOf(char piece, char starfishType) {
    return std::string("starf") + piece + '_' + starfishType + ".png";
}

}  // namespace

Starfish::Starfish(GameScreen& screen, const StarfishParameters& parameters)
    : GameObject(screen, {ActorType::starfish, parameters.at, "starfish"}),
      internalClock_(random(1, 35)) {
    showPicture(pictureOf('C', parameters.starfishType));
    stuck = Stuck::free;
    addBody(starfishBody);

    for (std::size_t i = 0; i < legPlans.size(); ++i) {
        const LegPlan& plan = legPlans[i];
        GameObject& leg = newPiece(
            screen,
            {.identity = {ActorType::starfish, position() + plan.centre},
             .picture = pictureOf(plan.letter, parameters.starfishType),
             .size = plan.size,
             .body = {
                 {BodyType::dynamic, polygon(plan.outline), legMaterial, tentacleGroup, {1, 1}}}});
        leg.ID = "leg";
        leg.stuck = Stuck::free;
        pinLimb(leg, position() + plan.hip, plan.swing);

        GameObject& foot = newHiddenDisc(screen, {.at = leg.position() + plan.foot}, footBody);
        // Pinned at its own centre, the foot spins freely on the leg like a wheel.
        leg.pinLimb(foot, foot.position());
        legs_[i] = leg;
        feet_[i] = foot;
    }
    startStepping();
}

void Starfish::enterFrame() {
    // Returning before the clock advances freezes the gait, which resumes where it stopped once
    // the body is back within 80 degrees.
    if (std::abs(rotation()) > toppledAngle) return rightItself();
    ++internalClock_;
    walk();
    // The strides end at frame 44, so the starfish coasts on its resting foot torque for the
    // remainder. Choosing a direction only here keeps this from switching legs in mid-stride.
    if (internalClock_ > gaitLength) {
        internalClock_ = 0;
        findTarget();
    }
}

void Starfish::rightItself() {
    // Legs A and D, on the left, turn one way and B and E, on the right, the other, while the body
    // is turned against its tilt.
    turnLegs({-rightingTorque, rightingTorque, -rightingTorque, rightingTorque});
    applyTorque(rotation() > 0 ? -rightingTorque : rightingTorque);
}

void Starfish::walk() {
    const bool isGoingRight = direction == Direction::right;
    float footTorque = isGoingRight ? restingFootTorqueRight : restingFootTorqueLeft;
    for (const Stride& stride : gait) {
        if (internalClock_ < stride.first || internalClock_ > stride.last) continue;
        footTorque = isGoingRight ? stridingFootTorque : -stridingFootTorque;
        // The exchange yields the old flag and flips it, and runs only in strides marked as
        // alternating. Over frames 40 to 44 the first cycle kicks on 41 and 43; five flips leave
        // the flag set, so the next cycle kicks on 40, 42 and 44.
        if (!stride.onAlternateFrames || std::exchange(kicksNext_, !kicksNext_)) {
            turnLegs(isGoingRight ? stride.goingRight : stride.goingLeft);
        }
    }
    for (const auto& foot : feet_) foot->applyTorque(footTorque);
}

void Starfish::turnLegs(const LegTorques& torques) {
    for (std::size_t i = 0; i < legs_.size(); ++i) legs_[i]->applyTorque(torques[i]);
}

void Starfish::findTarget() {
    // Without an urchin the old direction stands.
    if (const GameObject* urchin = display_object.nearest(ActorType::urchin, position())) {
        direction = urchin->x() > x() ? Direction::right : Direction::left;
    }
}

Starfish& newStarfish(GameScreen& screen, const StarfishParameters& parameters) {
    return make<Starfish>(screen, parameters);
}

}  // namespace gullywump
