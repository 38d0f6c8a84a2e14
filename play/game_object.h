#pragma once

#include <string>

#include "engine/display/image.h"
#include "engine/physics/world.h"
#include "play/actor_type.h"
#include "play/collision_groups.h"
#include "play/play_scene.h"

namespace gullywump {

class GameObject;

/// Whether something can be gripped by a tentacle.
enum class Stuck { never, free, held };

struct Contact {
    Phase phase;
    GameObject& other;
};

/// What a new game object is and where.
struct Identity {
    ActorType actorType = ActorType::none;
    Vec2 at;
    /// Its `ID` is this and a random number, until somebody gives it a better one.
    std::string_view idPrefix;
};

/// Every child of the game screen: actors and their limbs, props, and passing effects.
/// Actors and props are not removed directly: they are flagged, and the game screen sweeps them
/// up. Only decals and glows, which have no limbs, remove themselves.
class GameObject : public PhysicsNode {
public:
    GameObject(GameScreen& screen, const Identity& identity);

    bool removeFlag = false;
    std::string ID;  ///< Not unique.
    ActorType actorType;
    std::string primaryImage;  ///< How it looks inside a bubble.
    GameScreen& display_object;
    World& phys_object;
    std::vector<Handle<GameObject>> limbs;  ///< What is flagged along with it.
    Handle<GameObject> gparent;             ///< Whose limb it is.

    Stuck stuck = Stuck::never;
    bool alwaysHidden = false;
    Handle<Pivot> stickyJoint;  ///< Its grip on something else.
    Handle<Pivot> myJoint;      ///< What pins a limb to the body that it hangs from.

    /// With true, also releases its listeners and flags its limbs. With false, only the flag is
    /// cleared: what true released stays released.
    virtual void setRemovalFlag(bool flag);
    virtual void cleanupListeners();

    /// Shows the picture that is also its `primaryImage`.
    Image& showPicture(std::string file, std::optional<Size> size = {});
    void addBody(const BodyDefinition& definition) {
        PhysicsNode::addBody(phys_object, definition);
    }

    void addLimb(GameObject& limb);
    /// Adds a limb and pins it to this object, making the limb's `myJoint`.
    void pinLimb(GameObject& limb, Vec2 anchor, std::optional<Limits> limits = {});
    /// Its limbs, their limbs, and so on.
    int countLimbs() const;

    void listenForCollisions(std::function<void(const Contact&)> handler);
    void stopListeningForCollisions() { wantsContacts = false; }

    /// The way along its own up direction, and the point there. Pushing at that point also turns
    /// it towards the push.
    Vec2 aheadOffset(float distance) const { return upDirection(rotation()) * distance; }
    Vec2 aheadPoint(float distance) const { return position() + aheadOffset(distance); }

    PlayScene& scene() const;
    App& app() const { return scene().app; }
    int random(int lowest, int highest) const {
        return app().engine.random.between(lowest, highest);
    }
    void play(const Sound& sound) const { app().engine.audio.play(sound); }

protected:
    enum class WhilePaused { wait, carryOn };

    /// Calls `enterFrame` once a frame until `cleanupListeners`. Starting twice does nothing.
    void startStepping(WhilePaused whilePaused = WhilePaused::wait);
    void stopStepping() { step_.cancel(); }
    virtual void enterFrame() {}

private:
    void onContact(Phase phase, PhysicsNode& other) final;

    Ticket step_;
    std::function<void(const Contact&)> collision_;
};

/// A game object that is a picture with a body and does nothing by itself: a rock, a leg, a shell.
struct PieceDefinition {
    Identity identity;
    std::string picture;
    std::optional<Size> size;
    float rotation = 0;  ///< Degrees, clockwise.
    std::optional<BodyDefinition> body;
};

GameObject& newPiece(GameScreen& screen, const PieceDefinition& definition);

/// An unseen round body, such as a wheel or a foot.
GameObject& newHiddenDisc(GameScreen& screen, const Identity& identity, const BodyDefinition& body);

}  // namespace gullywump
