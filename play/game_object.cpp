/*
 * Gives things on the game screen their pictures, limbs, contact handler and per-frame step.
 * Flagging one for removal silences it and passes down the tree of limbs, but destroys nothing:
 * the game screen sweeps up what is flagged later.
 */
#include "play/game_object.h"

#include "engine/display/shapes.h"
#include "play/game_screen.h"

namespace gullywump {

GameObject::GameObject(GameScreen& screen, const Identity& identity)
    : PhysicsNode(screen, identity.at), actorType(identity.actorType), display_object(screen),
      phys_object(screen.physics) {
    if (!identity.idPrefix.empty()) {
        ID = std::string(identity.idPrefix) + std::to_string(random(1000, 1999));
    }
}

PlayScene& GameObject::scene() const { return display_object.scene; }

void GameObject::setRemovalFlag(bool flag) {
    removeFlag = flag;
    if (!flag) return;
    cleanupListeners();
    for (const auto& limb : limbs) {
        if (limb) limb->setRemovalFlag(true);
    }
}

void GameObject::cleanupListeners() {
    stopStepping();
    wantsContacts = false;
    wantsPreCollisions = false;
}

Image& GameObject::showPicture(std::string file, std::optional<Size> size) {
    primaryImage = std::move(file);
    return newImage(*this, primaryImage, {.size = size});
}

void GameObject::addLimb(GameObject& limb) {
    limbs.emplace_back(limb);
    limb.gparent = *this;
}

void GameObject::pinLimb(GameObject& limb, Vec2 anchor, std::optional<Limits> limits) {
    addLimb(limb);
    limb.myJoint = phys_object.newPivot(*this, limb, anchor, limits);
}

int GameObject::countLimbs() const {
    int count = 0;
    for (const auto& limb : limbs) {
        // A limb counts as one plus all below it: two limbs, one of which has a limb of its own,
        // give 2 + 1 = 3.
        if (limb) count += 1 + limb->countLimbs();
    }
    return count;
}

void GameObject::listenForCollisions(std::function<void(const Contact&)> handler) {
    // Set before contacts are wanted, since `onContact` calls it without a check and an empty
    // function would throw.
    collision_ = std::move(handler);
    wantsContacts = true;
}

void GameObject::onContact(Phase phase, PhysicsNode& other) {
    // The cast holds because only game objects may be made in the screen.
    collision_({phase, static_cast<GameObject&>(other)});
}

void GameObject::startStepping(WhilePaused whilePaused) {
    if (step_.isRunning()) return;
    // The ticket runs on through a pause; each frame decides anew whether to step.
    step_ = clock().everyFrame(*this, [this, whilePaused] {
        if (!display_object.paused || whilePaused == WhilePaused::carryOn) enterFrame();
    });
}

GameObject& newPiece(GameScreen& screen, const PieceDefinition& definition) {
    auto& piece = make<GameObject>(screen, definition.identity);
    piece.showPicture(definition.picture, definition.size);
    piece.setRotation(definition.rotation);
    if (definition.body) piece.addBody(*definition.body);
    return piece;
}

GameObject& newHiddenDisc(GameScreen& screen, const Identity& identity,
                          const BodyDefinition& body) {
    auto& disc = make<GameObject>(screen, identity);
    newCircle(disc, {}, body.outline.radius, {10, 10, 10});
    // Both are needed: `isVisible` hides it at once, and `alwaysHidden` keeps the screen's sweep,
    // which sets `isVisible` every frame, from showing it.
    disc.alwaysHidden = true;
    disc.isVisible = false;
    disc.addBody(body);
    return disc;
}

}  // namespace gullywump
