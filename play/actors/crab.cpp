/*
 * Holds a crab's target and, on each frame while that handle is set, passes the target to the
 * derived crab's chase. It also builds loose dynamic limb pieces, placed relative to the crab, for
 * derived crabs to pin on.
 */
#include "play/actors/crab.h"

namespace gullywump {

void ChasingCrab::setGetTarget(const Handle<GameObject>& target) {
    if (!target) return;
    getTarget = target;
    internalClock = 1;
    startStepping();
}

void ChasingCrab::enterFrame() {
    if (getTarget) chase(*getTarget);
}

GameObject& newCrabPart(const GameObject& crab, const CrabPartPlan& plan) {
    GameObject& part =
        newPiece(crab.display_object,
                 {.identity = {ActorType::crabfoot, crab.position() + plan.centre},
                  .picture = plan.picture,
                  .size = plan.size,
                  .rotation = plan.rotation,
                  .body = {{BodyType::dynamic, plan.outline, plan.material, plan.group, {5, 5}}}});
    part.ID = "leg";
    return part;
}

}  // namespace gullywump
