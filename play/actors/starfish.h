#pragma once

#include <array>

#include "play/game_screen.h"

namespace gullywump {

constexpr std::string_view starfishTypes = "pby";

struct StarfishParameters {
    Vec2 at;
    char starfishType = 'p';
};

/// The hero's dim friend. It shuffles towards the nearest urchin on four legs, each with a hidden
/// wheel for a foot, and can be carried there by its body. The eating is the urchin's business.
class Starfish final : public GameObject {
public:
    enum class Direction { left, right };

    Starfish(GameScreen& screen, const StarfishParameters& parameters);

    Direction direction = Direction::right;

    void findTarget();

private:
    using LegTorques = std::array<float, 4>;

    void enterFrame() override;
    void rightItself();
    void walk();
    void turnLegs(const LegTorques& torques);

    std::array<Handle<GameObject>, 4> legs_;  // A, B, D and E.
    std::array<Handle<GameObject>, 4> feet_;
    int internalClock_;
    bool kicksNext_ = false;
};

Starfish& newStarfish(GameScreen& screen, const StarfishParameters& parameters);

}  // namespace gullywump
