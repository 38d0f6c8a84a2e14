#pragma once

#include "play/game_screen.h"

namespace gullywump {

constexpr std::string_view seaWeedTypes = "ABCDEFGHIJKLM";

struct SeaWeedParameters {
    Vec2 at;
    char seaWeedType = 'A';
    /// A physical blade can be pushed about, though not by tentacles. Any other is only a picture.
    bool isPhysical = false;
    std::string adjust;  ///< Picks another picture of the same blade.
};

GameObject& newSeaWeed(GameScreen& screen, const SeaWeedParameters& parameters);

}  // namespace gullywump
