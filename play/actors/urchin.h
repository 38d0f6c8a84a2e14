#pragma once

#include "play/game_screen.h"

namespace gullywump {

constexpr std::string_view urchinTypes = "pbry";

struct UrchinParameters {
    Vec2 at;
    char urchinType = 'p';
};

/// A sea urchin. It cuts tentacles; a starfish that touches it eats it, and later lays three seeds.
class Urchin final : public GameObject {
public:
    static constexpr int seedsPerMeal = 3;
    static constexpr int framesPerSeed = 63;

    Urchin(GameScreen& screen, const UrchinParameters& parameters);

    const char urchinType;

    void setRemovalFlag(bool flag) override;

private:
    void collision(const Contact& contact);
};

Urchin& newUrchin(GameScreen& screen, const UrchinParameters& parameters);

}  // namespace gullywump
