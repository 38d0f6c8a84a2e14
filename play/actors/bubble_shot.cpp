/*
 * Moves a bubble upwards, lets it capture prey on contact and ends it at the sky. Contacts arrive
 * in onPreCollision(), which sends prey to capture() and the sky to burst(). The capture count
 * drives both the points and the hero's delayed remark, and hasUrchin carries the last urchin from
 * capture() to burst().
 */
#include "play/actors/bubble_shot.h"

#include "engine/display/transition.h"
#include "play/actors/urchin.h"
#include "play/floating_text.h"
#include "play/hero/hero.h"

namespace gullywump {
namespace {

constexpr BodyDefinition bubbleBody{.outline = circle(BubbleShot::radius),
                                    .material = {.density = 0.1F, .friction = 0.1F, .bounce = 0.7F},
                                    .group = tentacleGroup,
                                    .damping = {0.7F, 0.7F}};
constexpr Vec2 lift{0, -5};
constexpr int pointsPerCapture = 50;
constexpr Milliseconds gloatDelay = 250ms;

}  // namespace

BubbleShot::BubbleShot(GameScreen& screen, Vec2 at, Vec2 impulse)
    : GameObject(screen, {ActorType::bubbleShot, at, "bubbleShot"}) {
    showPicture("bubble.png");
    setScale(0.25F);
    transition(*this, {.time = 200ms, .scale = 1});
    addBody(bubbleBody);
    applyLinearImpulse(impulse, at);
    wantsPreCollisions = true;
    startStepping();
}

void BubbleShot::enterFrame() { applyForce(lift, position()); }

void BubbleShot::onPreCollision(PhysicsNode& node) {
    auto& other = static_cast<GameObject&>(node);
    // Prey already marked for removal is skipped, so a contact reported again does not count it
    // twice.
    if (traitsOf(other.actorType).isPrey && !other.removeFlag) capture(other);
    if (other.actorType == ActorType::sky) burst();
}

void BubbleShot::capture(GameObject& victim) {
    setPosition(victim.position());
    setRotation(0);
    stopMoving();
    newImage(*this, victim.primaryImage).toBack();
    victim.setRemovalFlag(true);
    play(app().captureSound);

    ++*captures_;
    gloat();
    // Each catch is worth more than the last: 50, then 100, then 150, so three give 300. The count
    // must go up before this line.
    const int points = pointsPerCapture * numCaptured();
    newTextFade(display_object, {.at = position(), .text = std::to_string(points), .fontsize = 30});
    scene().updateScore(points);
    // A later urchin replaces an earlier one; a crab leaves the stored type alone.
    if (victim.actorType == ActorType::urchin) hasUrchin = static_cast<Urchin&>(victim).urchinType;
}

// A moment later, in case another catch follows; and even if the bubble has burst by then.
void BubbleShot::gloat() {
    const Handle<Hero> hero = scene().hero;
    // The count is shared and read when the delay ends, so a second catch within 250 ms changes
    // the first remark too.
    clock().after(scene(), gloatDelay, [hero, captures = captures_] {
        if (!hero) return;
        if (*captures > 1) {
            hero->voice.saySomething("doublebubble.wav");
        } else {
            hero->voice.saySomething(Saying::GetEm);
        }
    });
}

void BubbleShot::burst() {
    if (hasUrchin) {
        const UrchinParameters urchin{position(), *hasUrchin};
        // Queued with copied values, as this runs inside a contact callback and the bubble may be
        // gone when the urchin is made.
        display_object.actorsToAdd.emplace_back(
            [&screen = display_object, urchin] { newUrchin(screen, urchin); });
        // Keeps a second contact with the sky from releasing another urchin.
        hasUrchin.reset();
    }
    setRemovalFlag(true);
}

BubbleShot& newBubbleShot(GameScreen& screen, Vec2 at, Vec2 impulse) {
    return make<BubbleShot>(screen, at, impulse);
}

}  // namespace gullywump
