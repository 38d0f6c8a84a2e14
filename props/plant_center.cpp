/*
 * Drives a plant's float by forces, renewed each frame: its torque, its lift and, while a rider
 * has a target, a push towards that target.
 */
#include "props/plant_center.h"

namespace gullywump {
namespace {

constexpr float steeringForce = 15;

// The push has full strength at any distance, and equal places give -15.
constexpr float steer(float from, float to) { return to > from ? steeringForce : -steeringForce; }

}  // namespace

PlantCenter::PlantCenter(GameScreen& screen, Vec2 at, float lift)
    : GameObject(screen, {ActorType::plantcenter, at, "plantcenterA"}), bouyancy(lift) {
    showPicture(hubPicture, hubSize);
    addBody({.outline = hubOutline,
             .material = hubMaterial,
             .group = sceneryGroup,
             .damping = {.linear = 0.8F}});
    startStepping();
}

void PlantCenter::setTarget(GameObject& target) {
    if (!rider) return;
    target_ = target;
    rider->setGetTarget(target);
}

void PlantCenter::enterFrame() {
    applyTorque(spin);
    if (!target_) {
        applyForce({0, bouyancy}, position());
    } else if (rider) {
        // The force acts at the rider's place. With a lift of -55 its vertical part is -40 for a
        // target below and -70 for one above.
        applyForce({steer(x(), target_->x()), bouyancy + steer(y(), target_->y())},
                   rider->position());
    } else {
        // The rider is gone, so plain lift resumes from the next frame.
        target_ = {};
    }
}

PlantCenter& newPlantCenter(GameScreen& screen, Vec2 at, float bouyancy) {
    return make<PlantCenter>(screen, at, bouyancy);
}

}  // namespace gullywump
