/*
 * Follows a thing from being touched by a tentacle, through being carried, to being dropped or
 * planted. The first tests swim a moving hero over real objects. The later ones fix him in place
 * and brush specks against single grip circles, so that the frame of each contact is known. A grip
 * is seen in the stuck state of both circle and object, and in the circle's stickyJoint.
 */
#include "play/actors/coral.h"
#include "play/actors/seed.h"
#include "play/actors/starfish.h"
#include "props/solid_scenery.h"
#include "tests/play/open_sea.h"

namespace gullywump {
namespace {

using namespace testing;

Seed& pickUpASeed(OpenSea& sea) {
    Seed& seed = newSeed(sea.screen(), {{0, 372}, 'D'});
    // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
    // returns a value. If the sweep fails, the caller still gets the loose seed.
    EXPECT_TRUE(sea.sweepOver(seed.position(), [&] { return seed.stuck == Stuck::held; }));
    return seed;
}

TEST(Grip, ASweptSeedIsCarriedUntilTheHeadIsTapped) {
    OpenSea sea({-100, 250});
    const Seed& seed = pickUpASeed(sea);
    sea.swimTo({300, 0});
    sea.frames(60);
    EXPECT_THAT(seed.position(), IsNear(sea.hero().position(), 160));

    sea.tapHead();
    sea.frames(150);
    EXPECT_EQ(seed.stuck, Stuck::free);
    EXPECT_GT(seed.y(), 330);
}

TEST(Grip, ASeedCarriedToACoralHeadGrowsACoralWorthAHundred) {
    OpenSea sea({-100, 250});
    // The seed vanishes when it is planted, so a handle is kept: the sweep below ends when it
    // turns false, where a reference would dangle.
    const Handle<Seed> seed = pickUpASeed(sea);
    Coral& reef = newCoral(sea.screen(), {{600, 350}});
    sea.swimTo({600, 100});
    // Low enough for a seed that is held high up a tentacle.
    ASSERT_TRUE(sea.sweepOver(reef.position(), [&] { return !seed; }));
    ASSERT_EQ(reef.limbs.size(), 1);
    // The seed was made with type 'D', and that letter picks the coral's picture.
    EXPECT_THAT(picturesOn(*reef.limbs[0]), ElementsAre("coralD0008.png"));
    EXPECT_EQ(sea.score(), 100);
}

TEST(Grip, StarfishAndDriftwoodCanBePickedUpToo) {
    const std::function<GameObject&(GameScreen&)> kinds[] = {
        [](GameScreen& screen) -> GameObject& {
            return newStarfish(screen, {{0, 365}});
        },
        [](GameScreen& screen) -> GameObject& {
            return newTwig(screen, {0, 310});
        }};
    for (const auto& build : kinds) {
        OpenSea sea({-100, 200});
        const GameObject& thing = build(sea.screen());
        const auto isHeld = [&] { return thing.stuck == Stuck::held; };
        for (int pass = 0; pass < 30 && !isHeld(); ++pass) {
            // The target is worked out from the thing's present position on every pass, so the
            // sweep follows it if it is pushed along. sweepOver() would keep to one fixed place.
            sea.swimTo(thing.position() + Vec2{pass % 2 == 0 ? 50.0F : -50.0F, -70}, 40);
        }
        EXPECT_TRUE(isHeld()) << thing.ID;
    }
}

TEST(Grip, ACircleTakesOneFreeThingAsItLeavesAndNoOtherCircleTakesThat) {
    OpenSea sea;
    sea.stiffenHero();
    GripCircle& grip = sea.gripCircle(0, 5);
    // A speck is Stuck::never unless told otherwise, so the circle has to let it pass.
    sea.brush(sea.speck(ActorType::rock), grip);
    EXPECT_EQ(grip.stuck, Stuck::free);

    GameObject& first = sea.speck(ActorType::seed, Stuck::free);
    first.setPosition(grip.position());
    // Resting on the circle is not enough, even for three frames. The grip comes when contact
    // ends, which is what brush() brings about by moving the object off.
    sea.frames(3);
    EXPECT_EQ(first.stuck, Stuck::free);
    sea.brush(first, grip);
    EXPECT_TRUE(grip.stickyJoint);

    GameObject& second = sea.speck(ActorType::seed, Stuck::free);
    sea.brush(second, grip);
    EXPECT_EQ(second.stuck, Stuck::free);
    // The first seed is already held, so a circle on another tentacle must stay free when it
    // passes.
    sea.brush(first, sea.gripCircle(3, 5));
    EXPECT_EQ(sea.gripCircle(3, 5).stuck, Stuck::free);
}

TEST(Grip, AfterADropNothingIsGrippedFor81Frames) {
    OpenSea sea;
    sea.stiffenHero();
    GameObject& seed = sea.speck(ActorType::seed, Stuck::free);
    sea.tapHead();
    // brush() runs two frames itself, so 78 + 2 = 80 frames pass with the hero still dropping. The
    // single frame further down is the 81st, and from then on he grips again.
    sea.frames(78);
    sea.brush(seed, sea.gripCircle(0, 5));
    EXPECT_EQ(seed.stuck, Stuck::free);
    EXPECT_EQ(sea.hero().actionStatus, ActionStatus::dropping);
    EXPECT_THAT(picturesOn(sea.hero()), Contains("dropglow.png"));

    sea.frames(1);
    EXPECT_EQ(sea.hero().actionStatus, ActionStatus::idle);
    sea.brush(seed, sea.gripCircle(0, 5));
    EXPECT_EQ(seed.stuck, Stuck::held);
    EXPECT_THAT(picturesOn(sea.hero()), Not(Contains("dropglow.png")));
}

TEST(Grip, ACircleWhoseCatchGoesBeforeTheJointIsMadeIsFreeAgain) {
    OpenSea sea;
    sea.stiffenHero();
    GripCircle& grip = sea.gripCircle(0, 5);
    GameObject& doomed = sea.speck(ActorType::seed, Stuck::free);
    doomed.setPosition(grip.position());
    sea.frames(1);
    // Contact ends and the removal flag is set before the same frame, so the catch is gone before
    // a joint can hold it. The circle must not stay marked as holding, or the next brush would
    // fail.
    doomed.setPosition({1000, 0});
    doomed.setRemovalFlag(true);
    sea.frames(1);

    sea.brush(sea.speck(ActorType::seed, Stuck::free), grip);
    EXPECT_TRUE(grip.stickyJoint);
}

TEST(Grip, ACircleWhoseLoadHasGoneStaysClenchedUntilTheNextDrop) {
    OpenSea sea;
    sea.stiffenHero();
    GripCircle& grip = sea.gripCircle(0, 5);
    GameObject& load = sea.speck(ActorType::seed, Stuck::free);
    sea.brush(load, grip);
    load.setRemovalFlag(true);
    sea.frames(2);
    // Losing the load does not open the circle. Only the tap does, and it works at once, with no
    // frame in between.
    EXPECT_EQ(grip.stuck, Stuck::held);
    sea.tapHead();
    EXPECT_EQ(grip.stuck, Stuck::free);
}

}  // namespace
}  // namespace gullywump
