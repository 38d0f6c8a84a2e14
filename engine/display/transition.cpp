/*
 * Moves a node from its pose at the call to a target, by a repeat on the node's clock that works
 * out each step afresh from the start, so that rounding does not build up.
 */
#include "engine/display/transition.h"

namespace gullywump {

Ticket transition(Node& node, Transition to) {
    Clock& clock = node.clock();
    auto step = [&node, from = node.pose(), to = std::move(to), start = clock.now()] {
        using Seconds = std::chrono::duration<float>;
        const Frames elapsed = node.clock().now() - start;
        const bool isOver = elapsed >= to.time;
        // Halfway, inQuad gives 0.25, so x from 100 to 200 stands at 125. The end takes 1 whatever
        // the easing gives, and a time of 0 is over at once, without dividing by it.
        const float share = isOver ? 1 : to.easing(Seconds(elapsed) / Seconds(to.time));
        const auto between = [share](float a, float b) { return std::lerp(a, b, share); };

        if (to.position) {
            node.setPosition({between(from.position.x, to.position->x),
                              between(from.position.y, to.position->y)});
        }
        if (to.rotation) node.setRotation(between(from.rotation, *to.rotation));
        if (to.scale) {
            node.setScale({between(from.scale.x, *to.scale), between(from.scale.y, *to.scale)});
        }
        if (to.alpha) node.setAlpha(between(from.alpha, *to.alpha));

        // Called once the final pose is set, so the callback finds the node at its target.
        if (isOver && to.onComplete) to.onComplete();
        return !isOver;
    };
    return clock.repeat(Clock::Round::transitions, node, std::move(step));
}

}  // namespace gullywump
