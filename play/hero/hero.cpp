/*
 * Steers the jellyfish from touches and moves him frame by frame. Touches on the stage set a
 * thrust and a target that the frame step turns into pushes; touches on the head switch between
 * aiming and dropping. A single clock drives the pulse: it opens and closes the tentacles, lifts
 * him, ends a drop, and once a round sheds what has been cut. The tentacles are chains of handles,
 * built once from the head down, and can only get shorter.
 */
#include "play/hero/hero.h"

#include "play/actors/bubble_shot.h"
#include "play/effects.h"
#include "play/hero/tentacle_strings.h"

namespace gullywump {
namespace {

constexpr BodyDefinition headBody{
    .outline = polygon({{-2, 15}, {-22, 1}, {-20, -30}, {-8, -37}, {12, -29}, {20, -2}}),
    .material = {.density = 1, .friction = 0.1F, .bounce = 0.6F},
    .group = headGroup};

struct TentaclePlan {
    Vec2 root;
    int segments;
    float openingTorque;
};

// Mirrored left to right: the outer tentacles have 6 segments and the inner ones 9, 30 in all, and
// opposite torques spread them outwards.
constexpr std::array<TentaclePlan, 4> tentaclePlans{
    {{{-14, 16}, 6, 10}, {{-5, 16}, 9, 5}, {{4, 16}, 9, -5}, {{13, 16}, 6, -10}}};

// He is pushed above his centre, which turns him to face the way he goes.
constexpr float pushHeight = 20;
constexpr float swimmingShare = 1.0F / 5;
constexpr float lossPerCut = 1.7F;

// The pulse clock: the tentacles open, then close while he lifts. A drop winds it back.
constexpr int closingStarts = 20;
constexpr int pulseEnds = 40;
constexpr int clockAfterDrop = -40;
constexpr Vec2 dropKick{0, -30};

constexpr int framesPerTrailBubble = 5;

constexpr float longestAim = 100;
constexpr float aimPerGlowScale = 30;
constexpr float shotImpulsePerUnit = 0.1F;

template <class Visit>
void forEachSegment(const Hero& hero, Visit visit) {
    for (const auto& first : hero.tentacles) {
        // The link is read after the visit, so a visitor may flag a segment but must not destroy
        // it.
        for (auto* segment = first.get(); segment != nullptr; segment = segment->next.get()) {
            visit(*segment);
        }
    }
}

}  // namespace

Hero::Hero(GameScreen& screen, Vec2 at)
    : GameObject(screen, {ActorType::jellyfish, at, "jellyfish"}), voice(app()),
      dropGlow_(newImage(*this, "dropglow.png", {.at = {-8, -12}, .alpha = 0.3F})) {
    primaryImage = "newseed.png";
    dropGlow_.isVisible = false;
    newImage(*this, "jelhead1.png");
    addBody(headBody);
    growTentacles();

    stage().finger.listen(*this, [this](const Touch& event) { return stageTouch(event); });
    onTouch = [this](const Touch& event) { return touch(event); };
    startStepping();
}

void Hero::growTentacles() {
    int made = 0;
    for (std::size_t i = 0; i < tentacles.size(); ++i) {
        // Points at the handle to be filled next: first the hero's own, then the `next` of the
        // segment just made. That chains the segments without a special case for the first.
        Handle<TentacleSegment>* link = &tentacles[i];
        GameObject* anchor = this;
        Vec2 at = position() + tentaclePlans[i].root;
        for (int j = 1; j <= tentaclePlans[i].segments; ++j) {
            auto& segment = newJellyTent(display_object, {at, *anchor, j, *this});
            ++made;
            // The first segments are "1" to "4". The others count on across all tentacles, so the
            // second segment of the second tentacle, the eighth made, is "tent8".
            segment.ID = j == 1 ? std::to_string(i + 1) : "tent" + std::to_string(made);
            segment.silicon->ID = segment.ID;

            *link = segment;
            link = &segment.next;
            anchor = &segment;
            // One less than the height, so neighbours overlap by 1: the first tentacle's segments
            // start at 16, 29 and 42 below his centre.
            at.y += TentacleSegment::size.height - 1;
        }
    }
    // Only now, since the strings copy the finished chains and need at least one segment in each.
    strings_ = make<TentacleStrings>(display_object, *this);
}

void Hero::cleanupListeners() {
    GameObject::cleanupListeners();
    stage().finger.stopListening(*this);
    // The strings are not a limb of his, so flagging him would not reach them.
    if (strings_) strings_->setRemovalFlag(true);
}

// Steering.

bool Hero::stageTouch(const Touch& touch) {
    if (display_object.paused) return true;
    // Kept in every phase, so that a finger that slides goes on steering him.
    rocketTarget_ = touch.at;
    if (touch.phase == Phase::began) {
        push(strokeTowards(touch.at));
        thrust_ = rocketPower_ > 0 ? Thrust::rocketOn : Thrust::swimming;
        stage().finger.focusOnStage();
    } else if (touch.phase == Phase::ended) {
        thrust_ = Thrust::none;
    }
    return true;
}

Vec2 Hero::strokeTowards(Vec2 screenPoint) const {
    // The distance of the finger does not matter, only its direction: every stroke has the length
    // `strength`.
    return withLength(screenPoint - screenPosition(), strength);
}

void Hero::push(Vec2 impulse) { applyLinearImpulse(impulse, aheadPoint(pushHeight)); }

// Touches on the head.

bool Hero::touch(const Touch& touch) {
    if (display_object.paused || removeFlag) return false;
    // The glow doubles as the sign that he is aiming. The first move with a bubble in stock starts
    // the aim, later moves adjust it, and without bubbles a drag does nothing until it ends in a
    // drop.
    if (touch.phase == Phase::moved && glow_) {
        aimAt(touch.at);
    } else if (touch.phase == Phase::moved && numBubbles_ > 0) {
        startAiming();
    } else if (touch.phase == Phase::ended && touch.isInterrupted) {
        // Nothing was lifted: the window lost the finger.
        if (glow_) stopAiming();
    } else if (touch.phase == Phase::ended) {
        // Firing comes before the drop. It makes the body dynamic again, which the kick of the
        // drop needs, and sets the status to idle, which would otherwise wipe out `dropping`.
        if (glow_) fireAt(touch.at);
        drop();
    }
    return true;
}

void Hero::startAiming() {
    stage().finger.focusOn(*this);
    actionStatus = ActionStatus::shooting;
    setBodyType(BodyType::kinematic);
    // A kinematic body keeps the speed it has, so without this he would drift on while aiming.
    stopMoving();
    glow_ = newDecal(display_object, "shootGlow.png", {.at = position(), .alpha = 0.5F});
    glowArrow_ = newDecal(display_object, "shootGlowA.png", {.at = position()});
    voice.saySomething(Saying::Fart);
}

void Hero::aimAt(Vec2 screenPoint) {
    const Vec2 aim = screenPoint - screenPosition();
    // A drag of 60 gives scale 2. From 100 on the glow stays at about 3.3, though the shot itself
    // goes on growing.
    glow_->setScale(std::min(length(aim), longestAim) / aimPerGlowScale);
    glow_->setPosition(position());
    glowArrow_->setRotation(rotationTowards(aim));
}

void Hero::fireAt(Vec2 screenPoint) {
    // A drag of 80 to the right puts the bubble 40 away, if no wall is nearer, with an impulse of
    // 4.
    const Vec2 halfWay = (screenPoint - screenPosition()) / 2;
    // A finger in the letterbox aims beyond the walls, where the bubble would be lost.
    const Vec2 at =
        phys_object.shortOfBoundaries(position(), position() + halfWay, BubbleShot::radius);
    newBubbleShot(display_object, at, halfWay * shotImpulsePerUnit).ID = "bubbleShot";
    setBubbles(numBubbles_ - 1);
    play(app().popSound);
    stopAiming();
}

void Hero::stopAiming() {
    glow_->removeSelf();
    glowArrow_->removeSelf();
    setBodyType(BodyType::dynamic);
    actionStatus = ActionStatus::idle;
}

void Hero::drop() {
    forEachSegment(*this, [](TentacleSegment& segment) { segment.silicon->letGo(); });
    actionStatus = ActionStatus::dropping;
    // From -40 the clock needs 81 frames to pass `pulseEnds`, and only then is he idle and able to
    // grip again. While it is negative he is lifted and the tentacles stay open.
    internalClock_ = clockAfterDrop;
    push(dropKick);
    if (thrust_ == Thrust::rocketOn) thrust_ = Thrust::none;
}

void Hero::gainBubbles(int count) { setBubbles(numBubbles_ + count); }

void Hero::setBubbles(int count) {
    numBubbles_ = std::min(count, mostBubbles);
    scene().updateBubbleShot();
}

// Every frame.

void Hero::enterFrame() {
    dropGlow_.isVisible = actionStatus == ActionStatus::dropping;
    ++internalClock_;
    swim();
    pulse();
    leaveTrail();
    strings_->follow(*this);
}

void Hero::swim() {
    // With the full strength of 36 this is 7.2 a frame, while a rocket gives all 36 and uses up
    // one frame of power.
    if (thrust_ == Thrust::swimming) push(strokeTowards(rocketTarget_) * swimmingShare);
    if (thrust_ == Thrust::rocketOn) {
        push(strokeTowards(rocketTarget_));
        if (--rocketPower_ <= 0) thrust_ = Thrust::none;
    }
}

void Hero::pulse() {
    const bool isShooting = actionStatus == ActionStatus::shooting;
    const bool isClosing = internalClock_ >= closingStarts;
    // In an ordinary round the clock goes from 1 to 41: he is lifted from 20 on, while the
    // tentacles close. Aiming stops the swing and this lift, but not the clock.
    if (internalClock_ < 0 || (isClosing && !isShooting)) {
        applyForce(defaultMoves, aheadPoint(pushHeight));
    }

    if (internalClock_ > pulseEnds) {
        // A shot ends with the touch, not with the pulse, so its status is left alone.
        if (!isShooting) actionStatus = ActionStatus::idle;
        internalClock_ = 1;
        shedCutSegments();
    } else if (!isShooting) {
        swingTentacles(isClosing ? -1 : 1);
    }
}

void Hero::swingTentacles(float direction) {
    for (std::size_t i = 0; i < tentacles.size(); ++i) {
        // Only the first segment is turned; the rest are dragged along by their joints. It may be
        // gone, if the cut was at the head.
        if (tentacles[i]) tentacles[i]->applyTorque(tentaclePlans[i].openingTorque * direction);
    }
}

void Hero::shedCutSegments() {
    forEachSegment(*this, [this](TentacleSegment& segment) {
        // A lost joint marks the place of a cut. The segments below it keep theirs, so they are
        // flagged as limbs but cost nothing: one cut takes the strength from 36 to 34.3 and the
        // pulse from -115 to -113.3. The sweep removes them long before the next round, so no cut
        // counts twice.
        if (segment.myJoint) return;
        segment.setRemovalFlag(true);
        // Never below nothing, or a touch would push him away from the finger.
        strength = std::max(strength - lossPerCut, 0.0F);
        defaultMoves.y += lossPerCut;
    });
}

void Hero::leaveTrail() {
    // Counts from 1, so four frames pass and the fifth leaves a bubble.
    if (spitBubble_++ < framesPerTrailBubble) return;
    spitBubble_ = 1;
    emit(display_object, {.picture = rocketPower_ > 0 ? "bubbleRockettrail.png" : "bubbletrail.png",
                          .at = position() + Vec2{static_cast<float>(internalClock_) / 2 - 10, -5},
                          .drift = {0, -50},
                          .firstScale = 0.5F,
                          .lastScale = 1,
                          .firstAlpha = 0.8F,
                          .time = 2500ms});
}

Hero& newJellyFish(GameScreen& screen, Vec2 at) { return make<Hero>(screen, at); }

}  // namespace gullywump
