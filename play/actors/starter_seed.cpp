/*
 * Grows corals around a fixed seed, one per frame after a short wait, until the count passes the
 * ring's divisions or the shared capacity runs out. The ring's style decides where its centre lies
 * and what each coral is attached to.
 */
#include "play/actors/starter_seed.h"

#include "play/actors/coral.h"

namespace gullywump {
namespace {

constexpr int firstGrowingFrame = 6;

}  // namespace

StarterSeed::StarterSeed(GameScreen& screen, StarterSeedParameters parameters)
    : Seed(screen, {parameters.at, parameters.coralType, BodyType::static_}),
      plan_(std::move(parameters)) {
    // The Seed constructor has already made this an ordinary seed that listens for collisions, so
    // these lines must come after it.
    actorType = ActorType::starterSeed;
    stuck = Stuck::never;
    stopListeningForCollisions();
    setSensor(true);
}

void StarterSeed::enterFrame() {
    if (++frameCount_ < firstGrowingFrame) return;
    growCoral();
    if (count_ > plan_.ring.divisions) {
        stopStepping();
        if (plan_.onComplete) plan_.onComplete();
    }
    // Each coral uses one unit of capacity. Running out stops the growth even in mid-ring, and
    // then onComplete is not called.
    if (plan_.geoObject != nullptr && --plan_.geoObject->capacity <= 0) {
        stopStepping();
        plan_.geoObject->finalCheck();
    }
}

void StarterSeed::growCoral() {
    const Ring& ring = plan_.ring;
    // Anticlockwise, from just above the rightmost point.
    const float turned = 360 * static_cast<float>(++count_) / static_cast<float>(ring.divisions);
    Vec2 at = position() + upDirection(90 - turned) * ring.radius;
    // Moves the circle back by one radius, so the seed lies on its rim instead of at its centre.
    if (ring.style == RingStyle::sprout) at = at - upDirection(plan_.rotation) * ring.radius;

    // The first coral, or one whose predecessor has gone, is attached to the seed itself.
    const bool isChained = ring.style != RingStyle::radiate && lastGrown_;
    lastGrown_ = newCoral(display_object, {.at = at,
                                           .coralType = coralType,
                                           .attachedTo = isChained ? *lastGrown_ : *this,
                                           .scale = ring.scale});
}

StarterSeed& newStarterSeed(GameScreen& screen, StarterSeedParameters parameters) {
    return make<StarterSeed>(screen, std::move(parameters));
}

}  // namespace gullywump
