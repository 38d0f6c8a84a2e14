/*
 * Reads each trapDoor entry into a TrapDoor and queues arm for after the placements, to listen on
 * the door's twig. When the hero's contact with the twig ends, fire swings it and releases what
 * the door holds.
 */
#include "engine/display/transition.h"
#include "level/level_scene.h"
#include "play/hero/hero.h"
#include "props/rock.h"
#include "sites/vocabulary.h"

namespace gullywump {
namespace {

constexpr Milliseconds swingTime = 1000ms;
constexpr Vec2 kick{0, -5};

/// A twig that is a lever, good for one pull. It frees either all rocks of a type or one log.
struct TrapDoor {
    std::size_t twig;
    float swing;
    // One of these two is set, not both: readTrapDoor reads a log only where the entry has no rock
    // type.
    std::optional<char> rockType;
    std::optional<std::size_t> log;
};

void release(GameObject& object, Stuck stuck) {
    // Near the world's origin, not its own: the long lever sets it spinning.
    const Vec2 kickedAt{static_cast<float>(object.random(-5, 5)),
                        static_cast<float>(object.random(-5, 5))};
    object.setBodyType(BodyType::dynamic);
    object.applyLinearImpulse(kick, kickedAt);
    object.stuck = stuck;
}

void fire(LevelScene& level, const TrapDoor& door) {
    GameObject& twig = *level.placed[door.twig];
    // This is what makes the lever good for one pull: otherwise each later touch would turn the
    // twig further and kick again.
    twig.stopListeningForCollisions();
    transition(twig, {.time = swingTime, .rotation = twig.rotation() + door.swing});

    if (door.log) release(*level.placed[*door.log], Stuck::free);
    for (GameObject& object : level.gameScreen->objects() | std::views::reverse) {
        const auto* rock = dynamic_cast<Rock*>(&object);
        if (rock != nullptr && rock->stype == door.rockType) release(object, Stuck::never);
    }
}

void arm(LevelScene& level, const TrapDoor& door) {
    // The door is copied, as the listener outlives this call; the level is only referred to, so it
    // must outlast the listener.
    level.placed[door.twig]->listenForCollisions([&level, door](const Contact& contact) {
        // It fires as the hero leaves the twig, not as he lands on it.
        if (contact.phase == Phase::ended && contact.other.ID == heroID) fire(level, door);
    });
}

}  // namespace

void readTrapDoor(Fields& fields, LevelSetup& setup) {
    fields.tables("trapDoor", [&](Fields& entry) {
        TrapDoor door{.twig = readPlacementName(setup, entry, "twig", "newTwig"),
                      .swing = entry.get<float>("swing"),
                      .rockType = entry.findLetter("rockType", rockTypes)};
        if (!door.rockType) door.log = readPlacementName(setup, entry, "log", "newLog");
        setup.afterPlacements.emplace_back([door](LevelScene& level) { arm(level, door); });
    });
}

}  // namespace gullywump
