/*
 * Keeps touches in order and picks who receives each phase. A new touch first ends one in
 * progress, and a move or end with none in progress is dropped. Receivers are found afresh for
 * each phase unless a focus is set.
 */
#include "engine/input/finger.h"

#include <ranges>

namespace gullywump {
namespace {

// Children come before their parent, later ones first; a hidden node leaves out its whole subtree.
void collectTargets(Node& node, Vec2 point, std::vector<Handle<Node>>& frontToBack) {
    if (!node.isVisible) return;
    for (Node* child : node.children() | std::views::reverse) {
        collectTargets(*child, point, frontToBack);
    }
    if (node.onTouch && node.covers(point)) frontToBack.emplace_back(node);
}

}  // namespace

void Finger::touch(const Touch& touch) {
    if (touch.phase == Phase::began) {
        interrupt();
    } else if (!downAt_) {
        return;
    }

    if (touch.phase == Phase::ended) {
        // Cleared before delivery, so that a handler calling interrupt() cannot end the touch
        // twice; the focus goes only afterwards, so its holder still gets the end.
        downAt_.reset();
        deliver(touch);
        releaseFocus();
    } else {
        downAt_ = touch.at;
        deliver(touch);
    }
}

void Finger::interrupt() {
    if (downAt_) touch({.phase = Phase::ended, .at = *downAt_, .isInterrupted = true});
}

void Finger::deliver(const Touch& touch) {
    if (focus_) {
        focus_->onTouch(touch);
        return;
    }
    if (!stageHasFocus_) {
        std::vector<Handle<Node>> targets;
        collectTargets(root_, touch.at, targets);
        for (const auto& target : targets) {
            // Tested at its turn, since an earlier handler may have destroyed the node.
            if (target && target->onTouch(touch)) return;
        }
    }
    // A copy: a listener may stop listening.
    for (const Listener& listener : std::vector(listeners_)) {
        if (listener.owner && listener.handler(touch)) return;
    }
}

void Finger::listen(Owner owner, TouchHandler handler) {
    // Listeners whose owner is gone are skipped by deliver() and dropped here.
    std::erase_if(listeners_, [](const Listener& each) { return !each.owner; });
    listeners_.push_back({std::move(owner), std::move(handler)});
}

void Finger::stopListening(const Tracked& owner) {
    std::erase_if(listeners_, [&](const Listener& each) { return each.owner.get() == &owner; });
}

void Finger::focusOn(Node& node) {
    focus_ = node;
    stageHasFocus_ = false;
}

void Finger::focusOnStage() {
    focus_ = {};
    stageHasFocus_ = true;
}

void Finger::releaseFocus() {
    focus_ = {};
    stageHasFocus_ = false;
}

}  // namespace gullywump
