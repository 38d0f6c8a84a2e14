/*
 * Throws lava in bursts. The constructor books the eruptions on the scene's script in advance;
 * erupt() merely raises a flag, and enterFrame() then lets out a blob every fifth frame until the
 * burst has its number.
 */
#include "play/actors/volcano.h"

namespace gullywump {
namespace {

constexpr BodyDefinition volcanoBody{
    .type = BodyType::static_,
    .outline = polygon({{-25, 53}, {-22, 4}, {-12, -46}, {-2, -47}, {24, 2}, {20, 51}, {-1, 62}}),
    .material = {.density = 10, .friction = 0.8F, .bounce = 0.1F},
    .group = itemGroup};

constexpr int plentyOfLava = 10;
constexpr int framesPerBlob = 5;
constexpr float ventHeight = 30;
constexpr Vec2 ventOffset{-7, -15};

}  // namespace

Volcano::Volcano(GameScreen& screen, const VolcanoParameters& parameters)
    : GameObject(screen, {ActorType::volcano, parameters.at, "volcano"}), pull_(parameters.pull),
      eruptTarget_(parameters.eruptTarget.value_or(random(6, 16))) {
    showPicture("volcano.png");
    addBody(volcanoBody);

    // value_or() evaluates its argument, so the random numbers are drawn even where the caller
    // gives a value.
    const int numTimesErupt = parameters.numEruptions.value_or(random(10, 40));
    const int interval = parameters.interval.value_or(random(100, 400));
    for (int i = 1; i <= numTimesErupt; ++i) {
        scene().script.set(i * interval, *this, [this] { erupt(); });
    }
    startStepping();
}

void Volcano::erupt() {
    // Checked only as an eruption falls due: one that finds ten blobs about is dropped, not put
    // off, and one under way runs on.
    if (display_object.count(ActorType::lava) < plentyOfLava) erupting_ = true;
}

void Volcano::enterFrame() {
    if (!erupting_ || ++timeCount_ < framesPerBlob) return;
    timeCount_ = 0;
    if (eruptTimes_ >= eruptTarget_) {
        erupting_ = false;
        eruptTimes_ = 0;
    } else {
        newLava(display_object, {aheadPoint(ventHeight) + ventOffset, pull_})
            .setRotation(rotation());
    }
    // Runs on the closing turn too, so the next burst starts its count at 1: with a target of 6,
    // the first throws 6 blobs and later ones 5.
    ++eruptTimes_;
}

Volcano& newVolcano(GameScreen& screen, const VolcanoParameters& parameters) {
    return make<Volcano>(screen, parameters);
}

}  // namespace gullywump
