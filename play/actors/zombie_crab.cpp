/*
 * Walks a crab on motor-driven legs that glue themselves to the ground. Contacts feed grip(),
 * which fixes a leg and sets the angle at which its pull ends; each frame enterFrame() advances a
 * clock and acts on the current direction, either walking through crank() or taking a stage of a
 * leap. A new grip or a stumble sets internalClock_ and keyFrame_ to zero, and in the next frame
 * considerJumping() picks the target again.
 */
#include "play/actors/zombie_crab.h"

#include "play/actors/coral.h"
#include "play/actors/crab.h"

namespace gullywump {
namespace {

constexpr BodyDefinition skullBody{
    .outline = polygon({{-7, 15}, {-12, 1}, {-7, -12}, {4, -15}, {11, -2}, {3, 16}}),
    .material = {.density = 4, .friction = 0.8F, .bounce = 0.1F},
    .group = zombieGroup,
    .isFixedRotation = true};

// Skull, shell and legs share zombieGroup, which doesn't meet itself, so they can overlap without
// pushing each other apart.
constexpr CrabPartPlan shellPlan{
    .picture = "hermitshell.png",
    .size = {60, 47},
    .centre = {-20, 2},
    .outline = polygon({{-26, 4}, {-14, -16}, {15, -20}, {24, -10}, {-6, 18}}),
    .material = {.density = 0.5F, .friction = 0.1F, .bounce = 0.1F},
    .group = zombieGroup};
constexpr Limits shellSwing{0, 180};
constexpr float shellOnTop = 90;
constexpr float shellTorque = 10;

constexpr CrabPartPlan legPlan(float side) {
    return {.picture = "hermitleg3.png",
            .size = {20, 25},
            .centre = {5 * side, 14},
            .outline = polygon({{1, -11}, {8, 1}, {0, 12}, {-9, 9}}),
            .material = {.density = 2, .friction = 0.1F, .bounce = 0.1F},
            .group = zombieGroup};
}
constexpr float legSpeed = 400;
// Enough to haul it along. With much more, a leg that jams flings the crab across the level.
constexpr float legTorque = 25;
constexpr float strideRight = 120;
constexpr float strideLeft = -60;

constexpr float rightwards = 1;
constexpr float leftwards = -1;

// In frames of the gait's clock.
constexpr int stumbleAfter = 40;
constexpr int crouchEnds = 10;
constexpr int leapEnds = 20;
constexpr int boredAfter = 300;

constexpr Vec2 stumbleForce{40, -40};
constexpr Vec2 leapImpulse{10, -60};
constexpr int bite = 15;

// The cast relies on actorType: only a Coral may carry coralHead. Skull and shell bite at each new
// touch, a leg only when grip() accepts the touch.
void coralCollide(const Contact& contact) {
    if (contact.phase == Phase::began && contact.other.actorType == ActorType::coralHead) {
        static_cast<Coral&>(contact.other).kill(bite);
    }
}

}  // namespace

ZombieCrab::ZombieCrab(GameScreen& screen, Vec2 at)
    : GameObject(screen, {ActorType::zombie, at, "crab"}) {
    newImage(*this, "hermitskull.png");
    primaryImage = "hermitsmall.png";
    addBody(skullBody);
    listenForCollisions(coralCollide);

    shell_ = newCrabPart(*this, shellPlan);
    shell_->listenForCollisions(coralCollide);
    pinLimb(*shell_, at, shellSwing);

    addLeg(rightLeg_, leftLeg_, rightwards);
    addLeg(leftLeg_, rightLeg_, leftwards);
    toFront();
    startStepping();
}

void ZombieCrab::addLeg(Leg& leg, Leg& other, float side) {
    leg.part = newCrabPart(*this, legPlan(side));
    pinLimb(*leg.part, position() + Vec2{5 * side, 7});
    leg.part->myJoint->enableMotor(legTorque);
    leg.part->listenForCollisions(
        [this, &leg, &other](const Contact& contact) { grip(leg, other, contact); });
}

void ZombieCrab::cleanupListeners() {
    GameObject::cleanupListeners();
    if (shell_) shell_->stopListeningForCollisions();
}

// A leg takes hold only if it is listening, holds nothing yet and the other leg isn't still
// pulling. A grip whose motor has stopped counts as done, and is let go here.
void ZombieCrab::grip(Leg& leg, Leg& other, const Contact& contact) {
    const bool isFoothold = traitsOf(contact.other.actorType).isFoothold;
    if (!leg.listening || contact.phase != Phase::began || !isFoothold) return;
    const bool otherIsPulling = other.hasGrip() && other.speed() != 0;
    if (leg.hasGrip() || otherIsPulling) return;

    restartClock();
    // The glue is only queued below, so hasGrip() can't yet turn away a second contact; this flag
    // does.
    leg.listening = false;
    other.release();
    display_object.stuffNeedingGluing.push_back(
        {.holder = leg.part, .held = contact.other, .anchor = leg.part->aheadPoint(-2)});
    // A leg that lands at 30 pulls until 150 when walking right, and until -30 when walking left.
    leg.releaseAngle = leg.angle() + (direction == Direction::right ? strideRight : strideLeft);
    coralCollide(contact);
}

void ZombieCrab::findTarget() {
    if (const GameObject* coral = display_object.nearest(ActorType::coralHead, position())) {
        target_ = coral->position();
        direction = target_.x > x() ? Direction::right : Direction::left;
    }
}

void ZombieCrab::enterFrame() {
    ++internalClock_;
    switch (direction) {
        case Direction::right: walk(rightwards); break;
        case Direction::left: walk(leftwards); break;
        case Direction::jumpprep:
            setBullet(true);
            letGo(-legSpeed);
            rightLeg_.listening = leftLeg_.listening = false;
            // considerJumping() sets keyFrame_ to 1, so the crouch lasts until the clock reads 12,
            // the impulse comes at 13 and the legs listen again at 22.
            if (internalClock_ > keyFrame_ + crouchEnds) direction = Direction::jump;
            break;
        case Direction::jump:
            applyLinearImpulse({x() > target_.x ? -leapImpulse.x : leapImpulse.x, leapImpulse.y},
                               position());
            direction = Direction::jumping;
            break;
        case Direction::jumping:
            if (internalClock_ <= keyFrame_ + leapEnds) break;
            findTarget();
            rightLeg_.listening = leftLeg_.listening = true;
            setBullet(false);
            break;
    }

    if (internalClock_ > boredAfter && internalClock_ > keyFrame_) {
        direction = Direction::jumpprep;
        restartClock();
    }
    // A new crab's clock starts at 1 and is counted to 2 before this test, so the test passes only
    // in the frame after a restart.
    if (internalClock_ == 1) considerJumping();
}

void ZombieCrab::walk(float way) {
    crank(rightLeg_, way);
    crank(leftLeg_, way);

    // Two grips at once would hold the crab fast, so the hind leg, the left one when walking
    // right, lets go and swings on.
    if (rightLeg_.hasGrip() && leftLeg_.hasGrip()) {
        const Leg& hindLeg = way == rightwards ? leftLeg_ : rightLeg_;
        hindLeg.release();
        hindLeg.setSpeed(legSpeed * way);
    } else if (internalClock_ > keyFrame_ + stumbleAfter) {
        letGo(legSpeed * way);
        applyForce({stumbleForce.x * way, stumbleForce.y}, position());
        restartClock();
    }

    // It carries its shell behind it.
    if ((shell_->rotation() - shellOnTop) * way > 0) shell_->applyTorque(-shellTorque * way);
}

void ZombieCrab::crank(Leg& leg, float way) {
    const bool isPastRelease = (leg.angle() > leg.releaseAngle) == (way == rightwards);
    if (isPastRelease && leg.hasGrip()) {
        if (way == rightwards ? leg.speed() > 0 : leg.speed() != 0) keyFrame_ = internalClock_;
        // The leg stops but keeps its grip as an anchor; zero speed is what lets grip() accept the
        // other leg.
        leg.setSpeed(0);
    } else {
        leg.setSpeed(legSpeed * way);
        if (!isPastRelease) leg.listening = true;
    }
}

void ZombieCrab::letGo(float speed) {
    for (const Leg* leg : {&rightLeg_, &leftLeg_}) {
        // The speed must be set before release(), since hasGrip() looks at the joint that
        // release() removes.
        if (leg->hasGrip()) leg->setSpeed(speed);
        leg->release();
    }
}

void ZombieCrab::considerJumping() {
    findTarget();
    // y grows downwards. A coral 100 above is worth a leap from less than 50 to either side; for
    // one below, the height of 1 leaves less than half a unit.
    const float height = target_.y > y() ? 1 : y() - target_.y;
    if (std::abs(target_.x - x()) < height / 2) {
        direction = Direction::jumpprep;
        keyFrame_ = 1;
    }
}

ZombieCrab& newZombieCrab(GameScreen& screen, Vec2 at) { return make<ZombieCrab>(screen, at); }

}  // namespace gullywump
