#pragma once

#include "engine/display/sprite.h"
#include "play/actors/crab.h"

namespace gullywump {

/// Scuttles after its target when that comes near. The legs are only a picture: it runs on two
/// hidden wheels.
class RedCrab final : public ChasingCrab {
public:
    enum class Direction { left, right };

    static constexpr float senseDistance = 200;

    RedCrab(GameScreen& screen, Vec2 at);

    void move(Direction direction);

private:
    void chase(const GameObject& target) override;

    Sprite& sprite_;
};

RedCrab& newRedCrab(GameScreen& screen, Vec2 at);

}  // namespace gullywump
