#pragma once

#include "play/game_screen.h"

namespace gullywump {

struct SeedParameters {
    Vec2 at;
    char coralType = 'B';
    BodyType ptype = BodyType::dynamic;
};

/// A coral seed. Carried or loose, it takes root on the first living coral that it touches.
class Seed : public GameObject {
public:
    static constexpr float radius = 10;

    Seed(GameScreen& screen, const SeedParameters& parameters);

    const char coralType;

    void setRemovalFlag(bool flag) override;

private:
    void collision(const Contact& contact);
    void growOn(GameObject& coral);
};

Seed& newSeed(GameScreen& screen, const SeedParameters& parameters);

}  // namespace gullywump
