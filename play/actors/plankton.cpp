/*
 * Animates a small swimmer by flipping between two pictures and pushing it with tiny forces in a
 * repeating cycle of treading water, swimming and one random kick. The breed supplies the type,
 * the pictures and the point in the cycle at which swimming starts. Being eaten swaps the pictures
 * for a dot that fades before removal.
 */
#include "play/actors/plankton.h"

#include "engine/display/transition.h"

namespace gullywump {

struct Plankton::Breed {
    ActorType actorType;
    const char* firstFrame;
    const char* secondFrame;
    int swimsAfter;  ///< In its cycle; until then it only treads water.
};

namespace {

// Each plankton keeps a reference to its breed, not a copy, so a breed must outlive every plankton
// made from it.
constexpr Plankton::Breed plain{ActorType::plankton, "plankton_1.png", "plankton_2.png", 40};
constexpr Plankton::Breed pepper{ActorType::pepperplankton, "plankton_1R.png", "plankton_2R.png",
                                 50};

constexpr BodyDefinition planktonBody{
    .outline = circle(7),
    .material = {.density = 0.1F, .friction = 0.6F, .bounce = 0.4F},
    .group = itemGroup,
    .damping = {0.9F, 0.9F}};

constexpr int cycleLength = 60;
constexpr float kickForce = 0.5F;
constexpr float swimForce = 0.2F;
constexpr Vec2 lift{0, -0.19F};

}  // namespace

Plankton::Plankton(GameScreen& screen, Vec2 at, const Breed& breed)
    : GameObject(screen, {breed.actorType, at, nameOf(breed.actorType)}), breed_(breed),
      firstFrame_(showPicture(breed.firstFrame)), secondFrame_(newImage(*this, breed.secondFrame)),
      dot_(newImage(*this, "bubbletrail.png", {.size = Size{5, 5}})) {
    // One frame must start hidden, since enterFrame only swaps the two flags. For the same reason
    // both stay hidden once removeMe has cleared them.
    secondFrame_.isVisible = false;
    dot_.isVisible = false;
    addBody(planktonBody);
    startStepping(WhilePaused::carryOn);
}

void Plankton::enterFrame() {
    std::swap(firstFrame_.isVisible, secondFrame_.isVisible);

    // The kick resets the clock before the push below, so that frame treads water as well. Plain
    // plankton then swims on clock values 41 to 59, pepper plankton on 51 to 59.
    if (internalclock_ == cycleLength) {
        const auto wobble = static_cast<float>(random(-1, 1));
        applyForce(aheadOffset(kickForce) + Vec2{wobble, wobble}, aheadPoint(5));
        internalclock_ = 0;
    }
    applyForce(internalclock_ > breed_.swimsAfter ? aheadOffset(swimForce) : lift, aheadPoint(20));
    ++internalclock_;
}

void Plankton::removeMe() {
    firstFrame_.isVisible = false;
    secondFrame_.isVisible = false;
    dot_.isVisible = true;
    // The removal flag waits for the fade to complete.
    transition(*this, {.time = 100ms, .scale = 2, .alpha = 0, .onComplete = [this] {
                           setRemovalFlag(true);
                       }});
}

Plankton& newPlankton(GameScreen& screen, Vec2 at) { return make<Plankton>(screen, at, plain); }

Plankton& newPepperPlankton(GameScreen& screen, Vec2 at) {
    return make<Plankton>(screen, at, pepper);
}

}  // namespace gullywump
