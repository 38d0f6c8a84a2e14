/*
 * Launches a blob of random size with one impulse, then pulls it vertically on each frame while it
 * sheds trail bubbles. Touching sky or wall, or outliving its frame count, flags it for removal.
 */
#include "play/actors/lava.h"

#include "play/effects.h"

namespace gullywump {
namespace {

constexpr float fullRadius = 22;
constexpr Material lavaMaterial{.density = 1, .friction = 0.8F, .bounce = 0.6F};
constexpr Vec2 pulledAt{5, 0};  // Off centre, so that it tumbles.
constexpr int framesPerTrailBubble = 11;
constexpr int lifetime = 300;

}  // namespace

Lava::Lava(GameScreen& screen, const LavaParameters& parameters)
    : GameObject(screen, {ActorType::lava, parameters.at, "lava"}), pull(parameters.pull),
      size_(static_cast<float>(random(55, 100)) / 100) {
    showPicture("lava.png");
    // The body's radius is worked out once from the random size: 0.55 gives 12.1. The picture
    // starts at a tenth of its scale and takes a second to grow to the same size.
    addBody({BodyType::dynamic, circle(fullRadius * size_), lavaMaterial, itemGroup, {0.7F, 0.7F}});
    applyLinearImpulse(parameters.impulse, position());
    setScale(0.1F);
    transition(*this, {.time = 1000ms, .scale = size_});

    listenForCollisions([this](const Contact& contact) {
        const ActorType type = contact.other.actorType;
        if (type == ActorType::sky || type == ActorType::wall) setRemovalFlag(true);
    });
    startStepping();
}

void Lava::enterFrame() {
    ++internalClock_;
    applyForce({0, pull}, position() + pulledAt);
    // Bubbles leave on frames 11, 22, 33 and so on, and each grows to the blob's own scale.
    if (internalClock_ % framesPerTrailBubble == 0) {
        emit(display_object, {.picture = "bubbleRockettrail.png",
                              .at = position(),
                              .drift = {0, 40},
                              .firstScale = 0.2F,
                              .lastScale = size_,
                              .firstAlpha = 0.9F,
                              .time = 1500ms});
    }
    // The test is strict: frame 300 still passes and frame 301 sets the flag.
    if (internalClock_ > lifetime) setRemovalFlag(true);
}

Lava& newLava(GameScreen& screen, const LavaParameters& parameters) {
    return make<Lava>(screen, parameters);
}

}  // namespace gullywump
