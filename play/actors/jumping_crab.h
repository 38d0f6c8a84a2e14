#pragma once

#include "play/actors/crab.h"

namespace gullywump {

/// Bobs on the spot with its long legs spread, and hops when its target is straight above.
class JumpingCrab final : public ChasingCrab {
public:
    JumpingCrab(GameScreen& screen, Vec2 at);

    /// While set, it goes limp.
    bool isJumping = false;

    /// Sets `isJumping`, and leaves it to the caller to clear.
    void hop();

private:
    void chase(const GameObject& target) override;

    Handle<GameObject> leftUpperLeg_;
    Handle<GameObject> rightUpperLeg_;
};

JumpingCrab& newJumpingCrab(GameScreen& screen, Vec2 at);

}  // namespace gullywump
