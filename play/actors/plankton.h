#pragma once

#include "play/game_screen.h"

namespace gullywump {

/// The hero's food. Plain plankton is worth a bubble shot, pepper plankton a burst of rocket power.
class Plankton final : public GameObject {
public:
    struct Breed;

    Plankton(GameScreen& screen, Vec2 at, const Breed& breed);

    /// It has been eaten: it fades for a moment, in which it can be eaten again, and goes.
    void removeMe();

private:
    void enterFrame() override;

    const Breed& breed_;
    Image& firstFrame_;
    Image& secondFrame_;
    Image& dot_;
    int internalclock_ = 0;
};

Plankton& newPlankton(GameScreen& screen, Vec2 at);
Plankton& newPepperPlankton(GameScreen& screen, Vec2 at);

}  // namespace gullywump
