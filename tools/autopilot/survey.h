#pragma once

#include "level/level_scene.h"
#include "play/hero/hero.h"
#include "sites/site8/coral_sculpture.h"

namespace gullywump {

/// Something that cuts tentacles, taken for a disc.
struct Hazard {
    const GameObject* object;
    Vec2 at;
    float radius;
    Vec2 velocity;
    /// Only where it may be in a moment: for routes to avoid, and not for dodging.
    bool isAmbush = false;

    bool isClam() const {
        return object->actorType == ActorType::clam || object->actorType == ActorType::dormatclam;
    }
    bool isRestless() const { return traitsOf(object->actorType).roams || length(velocity) > 60; }
};

/// A grip circle, or what hangs from one.
struct Dangler {
    GameObject* object;
    float drop;  ///< How far below the head it is when the tentacle hangs straight.
};

/// What the pilot sees in one frame, sorted by what it is good for. It is not to be kept.
struct Survey {
    explicit Survey(const LevelScene& level);

    const LevelScene& level;
    Hero& hero;
    int frame;
    Vec2 down;  ///< The way things hang, which a current tilts.

    // The hero.
    Vec2 velocity;  ///< Of head and tentacles together, as the head alone jerks about.
    std::vector<Dangler> circles;  ///< All that are still joined to the head.
    std::vector<Dangler> freeCircles;
    std::vector<Dangler> heldSeeds;
    std::optional<Dangler> heldStarfish;
    std::optional<Dangler> heldJunk;
    float reach = 0;      ///< The drop of the longest tentacle.
    float freeReach = 0;  ///< The drop of the lowest circle that can still grip.

    // The rest of the level. What the hero holds is left out.
    using Objects = std::vector<GameObject*>;
    Objects seeds, corals, starfish, urchins, crabs, zombies, barnacles, plankton, levers;
    Objects fixtures;  ///< What the head has to go round.
    Objects clutter;   ///< What it may be able to push aside.
    Objects sockets;   ///< The sculpture's empty ones.
    const CoralSculpture* sculpture = nullptr;
    std::vector<Hazard> hazards;

    bool isSculptureFull() const { return sculpture != nullptr && sockets.empty(); }

    /// Whether hardly any tentacle hangs lower than this.
    bool isAtTips(float drop) const { return drop > reach - 20; }

private:
    void lookAtTentacles();
    void sortByUse(GameObject& object);
    void sortBySolidity(GameObject& object);
    void noteHazard(const GameObject& object);
    void noteCrab(const GameObject& crab);
};

/// Infinite if there are none.
float distanceToNearest(const Survey::Objects& objects, Vec2 point);

}  // namespace gullywump
