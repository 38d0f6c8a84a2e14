#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/clock/clock.h"
#include "engine/core/handle.h"
#include "engine/core/transform.h"
#include "engine/display/interpolated.h"
#include "engine/input/touch.h"

namespace gullywump {

class Group;
class Renderer;
class Stage;

/// How a node stands in its parent.
struct Pose {
    Vec2 position;
    float rotation = 0;  ///< Degrees, clockwise.
    Vec2 scale{1, 1};
    float alpha = 1;

    Transform transform() const { return Transform::of(position, rotation, scale); }
};

Pose lerp(const Pose& from, const Pose& to, float share);

/// Everything a node needs to draw itself.
struct Brush {
    Renderer& renderer;
    Moment moment;
    Transform toPixels;
    float alpha = 1;
};

/// Anything on the display. A node is made with `make`, in front of its parent's other children,
/// and belongs to that parent until `removeSelf`.
class Node : public Tracked {
public:
    explicit Node(Group& parent);
    virtual ~Node();

    bool isVisible = true;
    TouchHandler onTouch;

    Stage& stage() const { return stage_; }
    Clock& clock() const { return clock_; }
    virtual std::span<Node* const> children() const { return {}; }

    const Pose& pose() const { return pose_.value(); }
    Vec2 position() const { return pose().position; }
    float x() const { return pose().position.x; }
    float y() const { return pose().position.y; }
    float rotation() const { return pose().rotation; }
    Vec2 scale() const { return pose().scale; }
    float alpha() const { return pose().alpha; }

    void setPosition(Vec2 position);
    void setRotation(float degrees);
    void setScale(Vec2 scale);
    void setScale(float scale) { setScale({scale, scale}); }
    void setAlpha(float alpha);

    /// The upright box around the node, in its parent's frame.
    Box bounds() const;
    Transform toScreen() const;
    Vec2 screenPosition() const { return toScreen().origin; }
    virtual bool covers(Vec2 screenPoint) const;
    /// Whether it is that node, or lies somewhere in it.
    bool isWithin(const Node& ancestor) const;

    void toFront();
    void toBack();

    /// The node and all in it are gone at once: handles to them are empty, and their listeners,
    /// timers and bodies end. Their memory lasts until the current event has been delivered, so a
    /// handler may remove itself or its whole scene.
    void removeSelf();

    void render(const Brush& parentBrush) const;

protected:
    Node(Stage& stage, Clock& clock);

    virtual Box localBounds() const = 0;
    virtual void draw(const Brush& brush) const = 0;

    /// The game has set the position or the rotation.
    virtual void onPlaced() {}
    virtual void onRemoved() {}

    Pose& changePose();
    void forgetBounds();

private:
    friend class Group;

    void leaveParent();
    void retire();

    Stage& stage_;
    Clock& clock_;
    Group* parent_ = nullptr;
    Interpolated<Pose> pose_;
    mutable std::optional<Box> bounds_;
};

/// A node made of other nodes, drawn from first to last.
class Group : public Node {
public:
    Group(Group& parent, Vec2 at);
    ~Group() override;

    std::span<Node* const> children() const override { return children_; }
    bool covers(Vec2 screenPoint) const override;

protected:
    Group(Stage& stage, Clock& clock) : Node(stage, clock) {}

    Box localBounds() const override;
    void draw(const Brush& brush) const override;

private:
    friend class Node;

    // Owned. Plain pointers, because a node joins its parent while it is still being constructed.
    std::vector<Node*> children_;
};

/// Makes a node of any kind. The first argument is its parent, which owns it.
template <std::derived_from<Node> T, class Parent, class... Arguments>
T& make(Parent& parent, Arguments&&... arguments) {
    return *new T(parent, std::forward<Arguments>(arguments)...);
}

Group& newGroup(Group& parent, Vec2 at = {});

}  // namespace gullywump
