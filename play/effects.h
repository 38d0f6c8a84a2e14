#pragma once

#include "engine/display/transition.h"
#include "play/game_screen.h"

namespace gullywump {

/// A plain picture in the play field, with no body and no kind.
GameObject& newDecal(GameScreen& screen, std::string_view file, const ImageLayout& layout);

/// A small bubble behind everything, which drifts, swells, fades and goes.
struct TrailBubble {
    std::string_view picture;
    Vec2 at;
    Vec2 drift;
    float firstScale;
    float lastScale;
    float firstAlpha;
    Milliseconds time;
};

void emit(GameScreen& screen, const TrailBubble& bubble);

/// The flash and the sound of something popping. Not while the game is paused.
void showPop(const GameObject& object);

/// Grows from a quarter of `scale`, overshoots, and settles. `atPeak` is called between the two.
void springUp(Node& node, float scale, std::function<void()> atPeak = {});

}  // namespace gullywump
