#pragma once

#include "play/game_screen.h"

namespace gullywump {

constexpr std::string_view rockTypes = "ABCDEFGHI";

struct RockParameters {
    Vec2 at;
    char rockType = 'A';
    BodyType ptype = BodyType::static_;  ///< A dynamic rock is a `loosePebble`.
    std::string adjust;                  ///< Picks another picture, which has no body.
};

class Rock final : public GameObject {
public:
    Rock(GameScreen& screen, const RockParameters& parameters);

    const char stype;  ///< Its `rockType`.
};

Rock& newRock(GameScreen& screen, const RockParameters& parameters);

}  // namespace gullywump
