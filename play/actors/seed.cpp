/*
 * Turns a seed into a coral where it touches a living one, and uses the seed up with a pop. A
 * barnacle uses it up too, but nothing grows.
 */
#include "play/actors/seed.h"

#include "play/actors/coral.h"
#include "play/effects.h"

namespace gullywump {
namespace {

constexpr Material seedMaterial{.density = 0.2F, .friction = 0.8F, .bounce = 0.6F};
constexpr Damping seedDamping{.linear = 0.7F, .angular = 0.5F};

}  // namespace

Seed::Seed(GameScreen& screen, const SeedParameters& parameters)
    : GameObject(screen, {ActorType::seed, parameters.at, "seed"}),
      coralType(parameters.coralType) {
    // The letter is part of the file name: type B shows seedB.png.
    newImage(*this, std::string("seed") + coralType + ".png");
    primaryImage = "newseed.png";
    stuck = Stuck::free;
    addBody({parameters.ptype, circle(radius), seedMaterial, itemGroup, seedDamping});
    listenForCollisions([this](const Contact& contact) { collision(contact); });
}

void Seed::collision(const Contact& contact) {
    // Reacting only to the start of a contact keeps its later phases from planting again.
    if (contact.phase != Phase::began) return;
    if (contact.other.actorType == ActorType::coralHead) {
        growOn(contact.other);
        setRemovalFlag(true);
    } else if (contact.other.actorType == ActorType::barnacle) {
        setRemovalFlag(true);
    }
}

void Seed::growOn(GameObject& coral) {
    const CoralParameters sprout{.at = position(), .coralType = coralType, .attachedTo = coral};
    // The coral is queued instead of being made during the collision. The callback copies the
    // sprout and refers only to the screen, so it does not need the seed to still exist.
    display_object.actorsToAdd.emplace_back(
        [&screen = display_object, sprout] { newCoral(screen, sprout); });
}

void Seed::setRemovalFlag(bool flag) {
    GameObject::setRemovalFlag(flag);
    // Sits in the override so that removal for any reason pops.
    if (flag) showPop(*this);
}

Seed& newSeed(GameScreen& screen, const SeedParameters& parameters) {
    return make<Seed>(screen, parameters);
}

}  // namespace gullywump
