#pragma once

#include <memory>

#include "play/game_screen.h"

namespace gullywump {

/// The hero's only weapon. It floats up, swallows every crab and urchin that it touches, and bursts
/// at the surface, where it lets its last urchin go.
class BubbleShot final : public GameObject {
public:
    static constexpr float radius = 30;

    BubbleShot(GameScreen& screen, Vec2 at, Vec2 impulse);

    int numCaptured() const { return *captures_; }
    std::optional<char> hasUrchin;  ///< Its `urchinType`.

private:
    void enterFrame() override;
    void onPreCollision(PhysicsNode& other) override;
    void capture(GameObject& victim);
    void gloat();
    void burst();

    // The hero's remark on a catch counts them after a moment, when the bubble may have burst.
    std::shared_ptr<int> captures_ = std::make_shared<int>(0);
};

BubbleShot& newBubbleShot(GameScreen& screen, Vec2 at, Vec2 impulse = {});

}  // namespace gullywump
