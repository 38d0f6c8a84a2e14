#pragma once

#include "play/game_screen.h"

namespace gullywump {

enum class Align { center, right };

/// Words in the water: they stand for `delay`, then rise, fade and go.
struct TextParameters {
    Vec2 at;
    std::string text;
    float fontsize = 25;
    Milliseconds delay = 2ms;
    Align align = Align::center;  ///< Of several lines.
};

/// One line, with its top left corner at the point.
GameObject& newTextFade(GameScreen& screen, const TextParameters& parameters);

/// Lines separated by "|", from the point downwards.
GameObject& newMultiLineText(GameScreen& screen, const TextParameters& parameters);

}  // namespace gullywump
