/*
 * Turns one frame of the level into lists that the autopilot can plan by. The tentacles are gone
 * through first, for their segments and what they hold, and then the objects on the screen are
 * sorted by use, by solidity and by the danger they pose. One object can stand in several lists,
 * as a crab does among the crabs and the hazards. It is all gathered in the constructor, and the
 * lists point to live objects, so a survey is good for its own frame only.
 */
#include "tools/autopilot/survey.h"

#include "play/actors/giant_clam.h"
#include "play/actors/jumping_crab.h"
#include "play/actors/red_crab.h"
#include "play/collision_groups.h"
#include "play/hero/tentacle.h"

namespace gullywump {
namespace {

constexpr float rootDrop = 10;
constexpr float dropPerSegment = TentacleSegment::size.height - 1;
constexpr float gripLength = 12;
constexpr float headWeight = 11;  // In segments.

constexpr int framesToLeaveClam = 50;
constexpr float chargingRange = RedCrab::senseDistance + 30;
// As watched: they follow from the forces on a crab, not from any one number of its own.
constexpr float chargingSpeed = 120;
constexpr float jumpHeights[] = {70, 130};  // A bob, and a hop.

/// A clam keeps its rhythm from the start of the level.
bool isShutOrAboutTo(const GameObject& part, int frame) {
    const auto& clam = static_cast<const GiantClam&>(part.gparent ? *part.gparent : part);
    // With a shutTime of 200, it counts as shut once the remainder is 151, and until the round
    // ends.
    return frame % (clam.shutTime + GiantClam::framesShut) > clam.shutTime - framesToLeaveClam;
}

/// How far its outline reaches from its centre.
float reachOf(const Outline& outline) {
    float reach = outline.radius;
    for (const Polygon& part : outline.polygons) {
        for (const Vec2 corner : part) reach = std::max(reach, length(corner));
    }
    return reach;
}

}  // namespace

Survey::Survey(const LevelScene& scene)
    : level(scene), hero(*scene.hero), frame(scene.timeCounter),
      down(withLength(scene.gameScreen->physics.gravity(), 1)) {
    // This has to come first, as the velocity is averaged over the segments it finds. The head
    // weighs as much as eleven of them: if it moves at 100 and eleven segments hang still, the
    // whole moves at 50.
    lookAtTentacles();
    Vec2 momentum = hero.linearVelocity() * headWeight;
    for (const Dangler& circle : circles) momentum = momentum + circle.object->linearVelocity();
    velocity = momentum / (headWeight + static_cast<float>(circles.size()));

    for (GameObject& object : level.gameScreen->objects()) {
        // The sculpture is noted before the tests below, so it is found even without a body of its
        // own.
        if (object.actorType == ActorType::geo) sculpture = static_cast<CoralSculpture*>(&object);
        if (object.removeFlag || object.body() == nullptr || object.body()->isSensor) continue;
        // What is held is left out here, so that a seed in his grip is not counted among the loose
        // ones too.
        if (object.stuck == Stuck::held) continue;
        sortByUse(object);
        sortBySolidity(object);
        noteHazard(object);
    }
    if (sculpture == nullptr) return;
    for (const auto& sensor : sculpture->sensors) {
        if (!sensor.active) sockets.push_back(&sensor.body);
    }
}

void Survey::lookAtTentacles() {
    for (const auto& first : hero.tentacles) {
        float drop = rootDrop;
        // The walk ends at the first link without a joint, so nothing that hangs below it counts
        // as his.
        for (auto* link = first.get(); link != nullptr && link->myJoint; link = link->next.get()) {
            drop += dropPerSegment;
            reach = std::max(reach, drop);
            GripCircle& circle = *link->silicon;
            circles.push_back({&circle, drop});
            if (circle.stuck == Stuck::free) {
                freeCircles.push_back({&circle, drop});
                freeReach = std::max(freeReach, drop);
            }
            if (circle.stuck != Stuck::held || !circle.gluedTo) continue;

            const Dangler held{circle.gluedTo.get(), drop + gripLength};
            switch (held.object->actorType) {
                case ActorType::seed: heldSeeds.push_back(held); break;
                // A second starfish counts as junk. There is room for only one piece of junk, so
                // the last one found stands.
                case ActorType::starfish: (heldStarfish ? heldJunk : heldStarfish) = held; break;
                default: heldJunk = held;
            }
        }
    }
}

void Survey::sortByUse(GameObject& object) {
    switch (object.actorType) {
        case ActorType::seed: return seeds.push_back(&object);
        case ActorType::coralHead: return corals.push_back(&object);
        case ActorType::urchin: return urchins.push_back(&object);
        case ActorType::crab: return crabs.push_back(&object);
        case ActorType::barnacle: return barnacles.push_back(&object);
        case ActorType::zombie: return zombies.push_back(&object);
        case ActorType::plankton: return plankton.push_back(&object);
        case ActorType::starfish:
            if (!object.gparent) starfish.push_back(&object);
            return;
        case ActorType::twig:
            // A twig on a dynamic body is loose, and so is no lever.
            if (object.body()->type != BodyType::dynamic) levers.push_back(&object);
            return;
        default: return;
    }
}

void Survey::sortBySolidity(GameObject& object) {
    if (object.body()->type == BodyType::static_) return fixtures.push_back(&object);
    if (traitsOf(object.actorType).isClutter) clutter.push_back(&object);
}

void Survey::noteHazard(const GameObject& object) {
    const auto add = [&](Vec2 at, float radius) {
        hazards.push_back({&object, at, radius, object.linearVelocity()});
    };
    const float reach = reachOf(object.body()->outline);
    switch (object.actorType) {
        case ActorType::crab: return noteCrab(object);
        case ActorType::urchin:
            if (const auto& wheel = object.gparent) {
                const Vec2 hub = wheel->position();
                // The wheel may carry it round, so the whole disc that it can sweep is marked as
                // well: 60 from the hub with a reach of 20 gives a radius of 80.
                hazards.push_back({.object = &object,
                                   .at = hub,
                                   .radius = distance(hub, object.position()) + reach,
                                   .isAmbush = true});
            }
            return add(object.position(), reach);
        case ActorType::clam:
        case ActorType::dormatclam:
            if (isShutOrAboutTo(object, frame)) add(object.position(), 38);
            return;
        case ActorType::volcano:
            add(object.aheadPoint(45), 25);
            return add(object.aheadPoint(90), 15);
        case ActorType::barnacle:
            // Three circles in a row reach 43 units to either side of its centre.
            for (const float along : {-30.0F, 0.0F, 30.0F}) {
                add(object.position() + upDirection(object.rotation() + 90) * along, 13);
            }
            return;
        default:
            // Whatever else cuts, as far as its outline reaches: but only if it can meet a
            // tentacle.
            if (traitsOf(object.actorType).cuts && object.body()->group.meets(tentacleGroup)) {
                add(object.position(), reach);
            }
            return;
    }
}

void Survey::noteCrab(const GameObject& crab) {
    Vec2 course = crab.linearVelocity();
    if (const auto* jumper = dynamic_cast<const JumpingCrab*>(&crab)) {
        // A jumper that is still down may go up at any moment, so points above it are marked as
        // ambushes; y grows downwards, hence the minus. Once it is in the air, its own velocity
        // has to do.
        for (const float height : jumpHeights) {
            if (jumper->isJumping) break;
            hazards.push_back({.object = &crab,
                               .at = crab.position() - Vec2{0, height},
                               .radius = 0,
                               .isAmbush = true});
        }
    } else if (distance(crab.position(), hero.position()) < chargingRange) {
        // A crab this close is taken to be turning on him: one that stands still is given a
        // sideways course of 48 towards him, which is 0.4 of 120.
        course = lerp(course, withLength({hero.x() - crab.x(), 0}, chargingSpeed), 0.4F);
    }
    hazards.push_back({&crab, crab.position(), 26, course});
}

float distanceToNearest(const Survey::Objects& objects, Vec2 point) {
    // An empty list gives infinity, so callers have to be able to bear it.
    float nearest = INFINITY;
    for (const GameObject* each : objects) {
        nearest = std::min(nearest, distance(each->position(), point));
    }
    return nearest;
}

}  // namespace gullywump
