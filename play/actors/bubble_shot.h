#pragma once

#include "play/game_screen.h"

namespace gullywump {

/// The hero's only weapon. It floats up, swallows every crab and urchin that it touches, and bursts
/// at the surface, where it lets its last urchin go.
class BubbleShot final : public GameObject {
public:
    BubbleShot(GameScreen& screen, Vec2 at, Vec2 impulse);

    int numCaptured = 0;
    std::optional<char> hasUrchin;  ///< Its `urchinType`.

private:
    void enterFrame() override;
    void onPreCollision(PhysicsNode& other) override;
    void capture(GameObject& victim);
    void gloat();
    void burst();
};

BubbleShot& newBubbleShot(GameScreen& screen, Vec2 at, Vec2 impulse = {});

}  // namespace gullywump
