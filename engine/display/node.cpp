/*
 * Keeps the tree of nodes and draws it. A change of pose goes through `changePose`, which forgets
 * the boxes worked out from the old pose and keeps last frame's pose to blend from. Drawing runs
 * down from parent to child, multiplying transforms and alphas, while `toScreen` climbs up by the
 * current poses. Removal marks the whole subtree as gone first and leaves the deleting to the
 * stage.
 */
#include "engine/display/node.h"

#include "engine/display/stage.h"

namespace gullywump {

Pose lerp(const Pose& from, const Pose& to, float share) {
    // Brings the turn within half a circle either way: from 350 to 10 degrees it is 20, not -340,
    // so halfway is 360, not 180.
    const float shortestTurn = std::remainder(to.rotation - from.rotation, 360.0F);
    return {.position = lerp(from.position, to.position, share),
            .rotation = from.rotation + shortestTurn * share,
            .scale = lerp(from.scale, to.scale, share),
            .alpha = std::lerp(from.alpha, to.alpha, share)};
}

Node::Node(Stage& stage, Clock& clock) : stage_(stage), clock_(clock), pose_(clock.now()) {}

Node::Node(Group& parent) : Node(parent.stage_, parent.clock_) {
    parent_ = &parent;
    parent.children_.push_back(this);
    parent.forgetBounds();
}

Node::~Node() { leaveParent(); }

void Node::setPosition(Vec2 position) {
    changePose().position = position;
    onPlaced();
}

void Node::setRotation(float degrees) {
    changePose().rotation = degrees;
    onPlaced();
}

// Unlike a new position or rotation, a new scale is not told to `onPlaced`.
void Node::setScale(Vec2 scale) { changePose().scale = scale; }

void Node::setAlpha(float alpha) { changePose().alpha = std::clamp(alpha, 0.0F, 1.0F); }

Pose& Node::changePose() {
    forgetBounds();
    return pose_.change(clock_.now());
}

void Node::forgetBounds() {
    // A group only has bounds while all its children do, so the first node without ends the walk.
    for (Node* node = this; node != nullptr && node->bounds_; node = node->parent_) {
        node->bounds_.reset();
    }
}

Box Node::bounds() const {
    // A group's `localBounds` asks its children for theirs, so a box kept here means that the
    // children have theirs too. The walk in `forgetBounds` relies on it.
    if (!bounds_) bounds_ = pose().transform()(localBounds());
    return *bounds_;
}

Transform Node::toScreen() const {
    return parent_ != nullptr ? parent_->toScreen() * pose().transform() : pose().transform();
}

bool Node::covers(Vec2 screenPoint) const {
    // The point is taken into the node's own frame, so a turned node is hit by its turned shape
    // and not by its upright box.
    return localBounds().contains(toScreen().undo(screenPoint));
}

bool Node::isWithin(const Node& ancestor) const {
    for (const Node* node = this; node != nullptr; node = node->parent_) {
        if (node == &ancestor) return true;
    }
    return false;
}

void Node::toFront() {
    auto& siblings = parent_->children_;
    const auto self = std::ranges::find(siblings, this);
    // The last child is drawn on top. Of a, b, c, d, bringing b to the front gives a, c, d, b, so
    // the others keep their order.
    std::rotate(self, self + 1, siblings.end());
}

void Node::toBack() {
    auto& siblings = parent_->children_;
    const auto self = std::ranges::find(siblings, this);
    std::rotate(siblings.begin(), self, self + 1);
}

void Node::removeSelf() {
    // A handler may remove a node twice, or one whose group has gone already; handing it to the
    // stage again would delete it twice.
    if (isGone()) return;
    retire();
    // The parent must let go before the stage takes ownership, or both would delete the node.
    leaveParent();
    stage_.discard(std::unique_ptr<Node>(this));
}

void Node::retire() {
    for (Node* child : children()) child->retire();
    markGone();
    onRemoved();
}

void Node::leaveParent() {
    if (parent_ == nullptr) return;
    std::erase(parent_->children_, this);
    parent_->forgetBounds();
    parent_ = nullptr;
}

void Node::render(const Brush& parentBrush) const {
    if (!isVisible) return;
    const Pose shown = pose_.at(parentBrush.moment);
    if (shown.alpha <= 0) return;
    draw({.renderer = parentBrush.renderer,
          .moment = parentBrush.moment,
          .toPixels = parentBrush.toPixels * shown.transform(),
          .alpha = parentBrush.alpha * shown.alpha});
}

Group::Group(Group& parent, Vec2 at) : Node(parent) { changePose().position = at; }

Group::~Group() {
    for (Node* child : children_) {
        // Without a parent the child's destructor leaves `children_` alone, which this loop is
        // still walking.
        child->parent_ = nullptr;
        delete child;
    }
}

bool Group::covers(Vec2 screenPoint) const {
    return std::ranges::any_of(children_, [&](const Node* child) {
        return child->isVisible && child->covers(screenPoint);
    });
}

Box Group::localBounds() const {
    if (children_.empty()) return {};
    Box all = children_.front()->bounds();
    // Hidden children count as well, so showing or hiding one leaves the box as it is.
    for (const Node* child : children_) all = all.joinedWith(child->bounds());
    return all;
}

void Group::draw(const Brush& brush) const {
    for (const Node* child : children_) child->render(brush);
}

Group& newGroup(Group& parent, Vec2 at) { return make<Group>(parent, at); }

}  // namespace gullywump
