#pragma once

#include "play/game_screen.h"

namespace gullywump {

/// A crab that cuts tentacles and that bubbles capture. It is idle until it is given a target.
class ChasingCrab : public GameObject {
public:
    ChasingCrab(GameScreen& screen, Vec2 at) : GameObject(screen, {ActorType::crab, at, "crab"}) {}

    Handle<GameObject> getTarget;

    /// An empty target is ignored.
    void setGetTarget(const Handle<GameObject>& target);

protected:
    virtual void chase(const GameObject& target) = 0;

    int internalClock = 1;

private:
    void enterFrame() final;
};

struct CrabPartPlan {
    const char* picture;
    Size size;
    Vec2 centre;  ///< From the crab's.
    float rotation = 0;
    Outline outline = box(size);
    Material material;
    CollisionGroup group = defaultGroup;
};

/// A leg or a shell, not yet pinned to anything.
GameObject& newCrabPart(const GameObject& crab, const CrabPartPlan& plan);

}  // namespace gullywump
