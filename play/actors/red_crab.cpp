/*
 * Builds a crab whose walking picture sits on a body with two hidden wheels, and drives it by
 * turning those wheels. Each chase either runs towards a near target, stepping the picture to
 * match, or rights a toppled body when the target is far.
 */
#include "play/actors/red_crab.h"

namespace gullywump {
namespace {

constexpr BodyDefinition crabBody{
    .outline = polygon({{-15, 16}, {-23, -12}, {-9, -17}, {10, -18}, {24, -8}, {11, 16}}),
    .material = {.density = 1, .friction = 0.8F, .bounce = 0.1F}};
constexpr BodyDefinition wheelBody{.outline = circle(9),
                                   .material = {.density = 1, .friction = 0.8F, .bounce = 0.5F}};
constexpr std::pair<const char*, Vec2> wheels[] = {{"L_wheel", {-10, 9}}, {"R_wheel", {10, 9}}};

constexpr int walkFrames = 11;
constexpr float wheelTorque = 5;
constexpr float rightingTorque = 5;
constexpr float toppledAngle = 45;

std::vector<std::string> walkPictures() {
    std::vector<std::string> files;
    for (int frame = 1; frame <= walkFrames; ++frame) {
        // The number is padded to four digits: frame 9 gives crabR0009.png and frame 10 gives
        // crabR0010.png. File names count from 1, but the sprite's play range counts from 0.
        files.push_back((frame < 10 ? "crabR000" : "crabR00") + std::to_string(frame) + ".png");
    }
    return files;
}

}  // namespace

RedCrab::RedCrab(GameScreen& screen, Vec2 at)
    : ChasingCrab(screen, at), sprite_(make<Sprite>(*this, walkPictures())) {
    primaryImage = sprite_.picture().name;
    sprite_.play(0, walkFrames - 1, 2);
    addBody(crabBody);
    for (const auto& [name, offset] : wheels) {
        GameObject& wheel = newHiddenDisc(screen, {ActorType::crabWheel, at + offset}, wheelBody);
        wheel.ID = name;
        // Each wheel is pinned at its own centre, which makes the pin its axle.
        pinLimb(wheel, wheel.position());
    }
}

void RedCrab::move(Direction direction) {
    const bool isRight = direction == Direction::right;
    // Drives whatever is in limbs, so a further limb pinned to this crab would be turned like a
    // wheel.
    for (const auto& wheel : limbs) wheel->applyTorque(isRight ? wheelTorque : -wheelTorque);
    if (isRight) {
        sprite_.nextFrame();
    } else {
        sprite_.previousFrame();
    }
}

void RedCrab::chase(const GameObject& target) {
    // A near target takes precedence, so righting happens only at 200 or more. There, a rotation
    // of 60 gets a torque of -5, against the tilt. A target at exactly the same x counts as left.
    if (distance(position(), target.position()) < senseDistance) {
        move(target.x() > x() ? Direction::right : Direction::left);
    } else if (std::abs(rotation()) > toppledAngle) {
        applyTorque(rotation() > 0 ? -rightingTorque : rightingTorque);
    }
}

RedCrab& newRedCrab(GameScreen& screen, Vec2 at) { return make<RedCrab>(screen, at); }

}  // namespace gullywump
