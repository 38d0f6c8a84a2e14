#pragma once

#include "play/game_screen.h"

namespace gullywump {

constexpr std::string_view coralTypes = "ABCDEFGHI";

struct CoralParameters {
    Vec2 at;
    char coralType = 'B';
    /// What it grows on. Only a grown coral scores; one that a level places does not.
    Handle<GameObject> attachedTo;
    float scale = 1;  ///< Of the picture only.
};

/// A coral head: what the job is all about.
class Coral final : public GameObject {
public:
    static constexpr int points = 100;

    Coral(GameScreen& screen, const CoralParameters& parameters);

    int life = 100;

    /// Bleaches it. The first blow after its life is used up kills it.
    void kill(int amount = 10);

private:
    void celebrate();

    Handle<Image> dead_;
};

Coral& newCoral(GameScreen& screen, const CoralParameters& parameters);

}  // namespace gullywump
