/*
 * Builds the links of a tentacle and decides what happens when one touches something. Each segment
 * carries a hidden circle at its lower end that eats, gets cut or grips, according to the traits
 * of the other actor. Grips and cuts are queued for the screen's next frame, while `stuck` changes
 * at once on both sides and keeps a thing from being held twice. A cut segment stays in the chain
 * until the hero sheds it.
 */
#include "play/hero/tentacle.h"

#include "play/actors/plankton.h"
#include "play/floating_text.h"
#include "play/hero/hero.h"

namespace gullywump {
namespace {

constexpr Vec2 toLowerEnd{0, TentacleSegment::size.height / 2};

constexpr BodyDefinition segmentBody{.outline = box(TentacleSegment::size),
                                     .material = {.density = 1, .friction = 0.01F, .bounce = 0.8F},
                                     .group = tentacleGroup,
                                     .damping = {5, 5}};

// At its natural inertia a gripping circle whirls under a hard pull, and the grip stretches across
// half the level. This changes nothing for a free one, which turns about its own centre.
constexpr float gripInertia = 0.05F;
// A radius of 5.6, slightly wider than the segment's half width of 5, so it reaches past the
// sides.
constexpr BodyDefinition gripBody{.outline = circle(TentacleSegment::size.height / 2.5F),
                                  .material = {.density = 0.1F, .friction = 0.001F, .bounce = 0.8F},
                                  .group = tentacleGroup,
                                  .inertia = gripInertia};

constexpr Limits swingAtHead{-80, 80};
constexpr Limits swingBetweenSegments{-25, 25};

constexpr int planktonPoints = 5;
constexpr int pepperPoints = 15;
constexpr int rocketPowerPerPepper = 100;

/// "ntent1.png", "ntent1R.png", "ntent2.png" and so on down the tentacle.
std::string segmentPicture(int j) {
    // Two segments share a number, and the even one gets the "R": 3 gives "ntent2.png" and 4
    // "ntent2R.png".
    return "ntent" + std::to_string((j + 1) / 2) + (j % 2 == 0 ? "R" : "") + ".png";
}

}  // namespace

GripCircle::GripCircle(GameScreen& screen, TentacleSegment& segment)
    : GameObject(screen, {ActorType::tent, segment.position() + toLowerEnd}), segment_(segment) {
    alwaysHidden = true;
    stuck = Stuck::free;
    addBody(gripBody);
    listenForCollisions([this](const Contact& contact) { collision(contact); });
}

void GripCircle::collision(const Contact& contact) {
    // Acts as a contact ends, so that one touch counts once. Food is tested first, then what cuts;
    // only the rest can be gripped.
    if (contact.phase != Phase::ended) return;
    const ActorTraits other = traitsOf(contact.other.actorType);
    if (other.isFood) return eat(contact.other);
    if (other.cuts) return cut();
    grab(contact.other);
}

void GripCircle::eat(GameObject& plankton) {
    Hero& hero = segment_.mainparent;
    const Vec2 above = plankton.position() - Vec2{0, 15};
    if (plankton.actorType == ActorType::plankton) {
        hero.gainBubbles(1);
        newTextFade(display_object,
                    {.at = above, .text = std::to_string(planktonPoints), .fontsize = 30});
        scene().updateScore(planktonPoints);
    } else {
        hero.gainRocketPower(rocketPowerPerPepper);
        newTextFade(display_object, {.at = above, .text = "Pepper Plankton!", .fontsize = 20});
        scene().updateScore(pepperPoints);
    }
    // The cast relies on every actor type marked as food being a `Plankton`.
    static_cast<Plankton&>(plankton).removeMe();
}

void GripCircle::cut() {
    // Neither free nor held, so this circle will not grip again and `letGo` passes it by.
    // `gluedTo` is kept: the load stays marked as held until the segment is flagged, which frees
    // it.
    stuck = Stuck::never;
    display_object.removeJoints.push_back({*this, &GameObject::stickyJoint});
    display_object.removeJoints.push_back({segment_, &GameObject::myJoint});
    stopListeningForCollisions();
    segment_.mainparent.voice.saySomething(Saying::Mad);
    play(app().snipSound);
}

void GripCircle::grab(GameObject& other) {
    const bool isIdle = segment_.mainparent.actionStatus == ActionStatus::idle;
    if (!isIdle || other.stuck != Stuck::free || stuck != Stuck::free) return;
    // Both are marked before the joint exists, or another circle could claim the same thing before
    // the next frame.
    other.stuck = stuck = Stuck::held;
    gluedTo = other;
    // Half way between the two centres: for (0, 0) and (20, 10) the pivot is at (10, 5).
    display_object.stuffNeedingGluing.push_back(
        {.holder = *this, .held = other, .anchor = lerp(position(), other.position(), 0.5F)});
}

void GripCircle::letGo() {
    // Not by the joint: that goes with a seed that takes root, while the circle stays clenched.
    if (stuck != Stuck::held) return;
    stuck = Stuck::free;
    // Forgotten, or a later loss of this circle would free it from whichever circle took it next.
    if (gluedTo) gluedTo->stuck = Stuck::free;
    gluedTo = {};
    phys_object.remove(stickyJoint);
}

TentacleSegment::TentacleSegment(GameScreen& screen, const SegmentParameters& parameters)
    : GameObject(screen, {ActorType::tent, parameters.at}), mainparent(parameters.mainparent) {
    showPicture(segmentPicture(parameters.j), size);
    setAlpha(0.6F);
    addBody(segmentBody);
    // Pinned at its upper end. Being a limb of what it hangs from, it is flagged with everything
    // above it. The joint at the head swings 80 either way, those further down only 25.
    parameters.anchor.pinLimb(*this, position() - toLowerEnd,
                              parameters.j == 1 ? swingAtHead : swingBetweenSegments);

    silicon = make<GripCircle>(screen, *this);
    // Without limits, so the circle can turn freely about its own centre.
    pinLimb(*silicon, silicon->position());
    toFront();
}

void TentacleSegment::setRemovalFlag(bool flag) {
    // Whatever is still held becomes free to be gripped by others. This must look at the circle's
    // load itself, since the circle may have been cut and no longer count as holding.
    if (flag && silicon && silicon->gluedTo) silicon->gluedTo->stuck = Stuck::free;
    GameObject::setRemovalFlag(flag);
}

TentacleSegment& newJellyTent(GameScreen& screen, const SegmentParameters& parameters) {
    return make<TentacleSegment>(screen, parameters);
}

}  // namespace gullywump
