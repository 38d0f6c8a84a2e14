#pragma once

#include "engine/display/node.h"

namespace gullywump {

using Easing = float (*)(float progress);

namespace easing {
constexpr float linear(float progress) { return progress; }
constexpr float inQuad(float progress) { return progress * progress; }
constexpr float outQuad(float progress) { return progress * (2 - progress); }
}  // namespace easing

/// Where a node is to go. What is not named stays free for others to change.
struct Transition {
    Milliseconds time;
    std::optional<Vec2> position;
    std::optional<float> rotation;
    std::optional<float> scale;
    std::optional<float> alpha;
    Easing easing = easing::linear;
    std::function<void()> onComplete;
};

/// Starts from the node's present pose, and ends with the node if that goes first.
Ticket transition(Node& node, Transition to);

}  // namespace gullywump
