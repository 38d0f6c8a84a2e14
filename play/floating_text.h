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

/// Lines separated by "|", from the point downwards: a caption. It comes up wholly on the screen,
/// moved sideways or up and down if need be, and an older caption in its way moves clear at once
/// and fades.
GameObject& newMultiLineText(GameScreen& screen, const TextParameters& parameters);

/// Words in the water as the player sees them.
struct TextOnShow {
    bool isCaption;  ///< Else a single line.
    std::vector<std::string> lines;
    Box box;  ///< On the screen.
    float alpha;
};

/// Back to front.
std::vector<TextOnShow> floatingTextsOnShow(const GameScreen& screen);

}  // namespace gullywump
