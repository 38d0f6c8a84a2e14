/*
 * Makes short-lived pictures and animates nodes. The helpers that animate start a transition and
 * leave the rest to its onComplete, which removes the decal or begins the next stage.
 */
#include "play/effects.h"

namespace gullywump {

GameObject& newDecal(GameScreen& screen, std::string_view file, const ImageLayout& layout) {
    auto& decal = make<GameObject>(screen, Identity{.at = layout.at});
    newImage(decal, file, {.size = layout.size});
    decal.setAlpha(layout.alpha);
    return decal;
}

void emit(GameScreen& screen, const TrailBubble& bubble) {
    auto& decal = newDecal(screen, bubble.picture, {.at = bubble.at, .alpha = bubble.firstAlpha});
    decal.toBack();
    decal.setScale(bubble.firstScale);
    // Alpha stops at 0.1, so the bubble is still faintly there until onComplete removes it.
    transition(decal, {.time = bubble.time,
                       .position = bubble.at + bubble.drift,
                       .scale = bubble.lastScale,
                       .alpha = 0.1F,
                       .onComplete = [&decal] { decal.removeSelf(); }});
}

void showPop(const GameObject& object) {
    if (object.display_object.paused) return;
    auto& flash = newDecal(object.display_object, "shootGlow.png",
                           {.at = object.position(), .size = Size{15, 15}});
    transition(flash, {.time = 250ms, .scale = 3, .alpha = 0, .onComplete = [&flash] {
                           flash.removeSelf();
                       }});
    object.play(object.app().popSound);
}

void springUp(Node& node, float scale, std::function<void()> atPeak) {
    // Holds the node by reference, so the node must still exist when onComplete runs. atPeak may
    // be empty, and calling an empty std::function throws, hence the test.
    auto settle = [&node, scale, atPeak = std::move(atPeak)] {
        transition(node, {.time = 150ms, .scale = scale, .easing = easing::outQuad});
        if (atPeak) atPeak();
    };
    // With a scale of 0.8 the node starts at 0.2, reaches 1.0 after 300 ms and settles at 0.8
    // after 450.
    node.setScale(0.25F * scale);
    transition(node, {.time = 300ms,
                      .scale = 1.25F * scale,
                      .easing = easing::inQuad,
                      .onComplete = std::move(settle)});
}

}  // namespace gullywump
