/*
 * Builds a clam from a static base with two dynamic shells pinned to it, and moves the shells by
 * torque alone. One frame counter runs through an open spell and a shut spell, and the type shared
 * by all three pieces tells which of the two it is.
 */
#include "play/actors/giant_clam.h"

namespace gullywump {
namespace {

constexpr Material clamMaterial{.density = 2, .friction = 0.8F, .bounce = 0.1F};
constexpr Outline baseOutline =
    polygons({{{-33, 27}, {-21, 11}, {5, 20}, {8, 39}}, {{-8, 34}, {-8, 21}, {20, 13}, {30, 38}}});

struct ShellPlan {
    const char* picture;
    Vec2 centre;
    Vec2 hinge;
    Limits swing;
    Outline outline;
};

// The outlines stop short of the hinges: with heels, a clam set low in the sand could never open.
constexpr ShellPlan leftShell{
    .picture = "clamleft.png",
    .centre = {-11, -17},
    .hinge = {-10, 23},
    .swing = {-180, 0},
    .outline = polygons({{{-25, 23}, {-18, -1}, {9, 30}}, {{-20, 3}, {7, -35}, {9, 2}, {-9, 20}}})};
constexpr ShellPlan rightShell{
    .picture = "clamright.png",
    .centre = {22, -15},
    .hinge = {8, 25},
    .swing = {0, 180},
    .outline = polygons({{{-15, 28}, {13, -6}, {16, 28}},
                         {{0, 21}, {-16, 0}, {-11, -48}, {-2, -45}, {19, 9}, {5, 29}}})};

constexpr float closingTorque = 100;

// Centre and hinge are both measured from the base. The shell copies the base's type, so it starts
// out dormant too.
GameObject& addShell(GameObject& base, const ShellPlan& plan) {
    GameObject& shell =
        newPiece(base.display_object,
                 {.identity = {base.actorType, base.position() + plan.centre},
                  .picture = plan.picture,
                  .body = {{BodyType::dynamic, plan.outline, clamMaterial, itemGroup, {1, 1}}}});
    shell.ID = "leg";
    base.pinLimb(shell, base.position() + plan.hinge, plan.swing);
    return shell;
}

}  // namespace

GiantClam::GiantClam(GameScreen& screen, Vec2 at)
    // Unnamed, it takes an urchin's name, as it always has.
    : GameObject(screen, {ActorType::dormatclam, at, "urchin"}), shutTime(random(75, 500)) {
    showPicture("clambase.png");
    addBody({BodyType::static_, baseOutline, clamMaterial, itemGroup});
    left_ = addShell(*this, leftShell);
    right_ = addShell(*this, rightShell);
    startStepping();
}

// With a shutTime of 200, frames 1 to 199 return early, frames 200 to 299 are spent as clam, and
// frame 300 goes dormant and restarts the count. The shells face each other, so their torques have
// opposite signs. No torque opens them again: the pressing merely stops.
void GiantClam::enterFrame() {
    if (++internalClock_ < shutTime) return;
    left_->applyTorque(closingTorque);
    right_->applyTorque(-closingTorque);
    if (internalClock_ < shutTime + framesShut) {
        become(ActorType::clam);
    } else {
        become(ActorType::dormatclam);
        internalClock_ = 0;
    }
}

// Base and shells change together, so a touch on any piece meets the same type. Both handles must
// be set by then, which is why the constructor adds the shells before it starts stepping.
void GiantClam::become(ActorType type) { actorType = left_->actorType = right_->actorType = type; }

GiantClam& newGiantClam(GameScreen& screen, Vec2 at) { return make<GiantClam>(screen, at); }

}  // namespace gullywump
