#pragma once

#include <optional>
#include <vector>

#include "engine/display/node.h"

namespace gullywump {

/// Delivers touches: to whoever holds the focus, else to the nodes under the finger from front to
/// back, else to the stage's own listeners. A touch that began always ends, exactly once.
class Finger {
public:
    explicit Finger(Group& root) : root_(root) {}

    void touch(const Touch& touch);

    /// Ends the touch in progress, if there is one.
    void interrupt();

    /// Listens to the touches that no node wants.
    void listen(Owner owner, TouchHandler handler);
    void stopListening(const Tracked& owner);

    /// The rest of this touch goes to one node, or to the stage's listeners, wherever it moves.
    void focusOn(Node& node);
    void focusOnStage();
    void releaseFocus();
    bool isFocusedOn(const Node& node) const { return focus_.get() == &node; }

private:
    struct Listener {
        Owner owner;
        TouchHandler handler;
    };

    void deliver(const Touch& touch);

    Group& root_;
    std::vector<Listener> listeners_;
    Handle<Node> focus_;
    bool stageHasFocus_ = false;
    std::optional<Vec2> downAt_;
};

}  // namespace gullywump
