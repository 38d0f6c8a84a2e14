/*
 * Builds two kinds of turning obstacle round a `Hub`, which changes its own angle by a fixed step
 * each frame. Logs and urchins are separate bodies, placed by tables of offsets and joined to the
 * hub or to a log that it carries, so the joints bring them round. The first kind is a disc with
 * four logs, and the second a log crossed by another, with two urchins on each.
 */
#include "props/pinwheel.h"

#include "play/actors/urchin.h"
#include "props/plant_center.h"
#include "props/solid_scenery.h"

namespace gullywump {
namespace {

/// Points are from the hub's centre.
struct ArmPlan {
    Vec2 centre;
    float rotation;
    Vec2 pivot;
    Limits slack;
};

// Each log is pinned 18 from the centre, which is inside the disc's radius of 25.
constexpr ArmPlan arms[] = {{{0, 86.5F}, 0, {0, 18}, {-3, 3}},
                            {{-88, 0}, 90, {-18, 0}, {-3, 3}},
                            {{0, -86.5F}, 180, {0, -18}, {-3, 3}},
                            {{88, 0}, -90, {18, 0}, {-3, 3}}};
// Pinned at its middle to the middle of the hub, and with little slack, so that the two logs stay
// nearly at right angles.
constexpr ArmPlan crossbar{{0, 0}, 90, {0, 0}, {-1, 1}};

struct SpikePlan {
    char urchinType;
    Vec2 centre;
    Vec2 pivot;
    bool isOnCrossbar;
};

constexpr SpikePlan spikes[] = {{'y', {-75, 0}, {-72, 0}, true},
                                {'p', {75, 0}, {72, 0}, true},
                                {'b', {0, -75}, {0, -75}, false},
                                {'r', {0, 75}, {0, 75}, false}};

// Degrees a frame.
constexpr float armsTurn = 3;
// A full turn takes 180 frames, against 120 at `armsTurn`.
constexpr float crossTurn = 2;

/// Turned by hand, so that nothing can stop it. Its joints drag the rest along.
class Hub final : public GameObject {
public:
    Hub(GameScreen& screen, ActorType type, Vec2 at, float turn)
        : GameObject(screen, {type, at, "pinwheel"}), turn_(turn) {
        startStepping();
    }

    GameObject& addArm(const ArmPlan& plan) {
        GameObject& log = newLog(display_object, position() + plan.centre);
        log.stuck = Stuck::never;
        log.setRotation(plan.rotation);
        pinLimb(log, position() + plan.pivot, plan.slack);
        return log;
    }

private:
    void enterFrame() override { setRotation(rotation() + turn_); }

    float turn_;
};

}  // namespace

GameObject& newPinwheel(GameScreen& screen, Vec2 at) {
    auto& hub = make<Hub>(screen, ActorType::pinwheel1, at, armsTurn);
    hub.showPicture(hubPicture, hubSize);
    hub.addBody({BodyType::kinematic, hubOutline, hubMaterial, sceneryGroup});
    // At three degrees a frame a log's centre, 86.5 out, travels about 4.5 units between steps,
    // and its far end more.
    for (const ArmPlan& plan : arms) hub.addArm(plan).setBullet(true);
    hub.toFront();
    return hub;
}

GameObject& newPinwheel2(GameScreen& screen, Vec2 at, bool reverse) {
    // Reversing changes the sign of the turn and nothing else.
    auto& hub = make<Hub>(screen, ActorType::pinwheel2, at, reverse ? -crossTurn : crossTurn);
    shapeAsLog(hub, BodyType::kinematic);
    GameObject& bar = hub.addArm(crossbar);
    bar.ID = "pinwheel leg";
    for (const SpikePlan& plan : spikes) {
        // The hub log stands upright and the bar lies across it, so the left and right urchins go
        // on the bar, the top and bottom ones on the hub.
        GameObject& carrier = plan.isOnCrossbar ? bar : hub;
        carrier.pinLimb(newUrchin(screen, {at + plan.centre, plan.urchinType}), at + plan.pivot);
    }
    return hub;
}

}  // namespace gullywump
