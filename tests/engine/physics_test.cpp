/*
 * Runs a physics world frame by frame and checks where its bodies end up, how fast they move and
 * which contacts they hear of. A test puts bodies into the field, lets frames pass and then reads
 * the probes, which count their own reports; some tests also act from inside a contact handler,
 * while a step is still being worked through. Distances are in units, 30 to the metre, with y
 * growing downwards. Thirty frames make one second and each holds two steps, so a body falling
 * freely from rest covers about 150 units in 30 frames, and many of the bounds below rest on that.
 */
#include "engine/physics/physics_error.h"
#include "engine/physics/world.h"
#include "tests/engine/bare_engine.h"

namespace gullywump {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A body that notes what it is told.
struct Probe : PhysicsNode {
    // Asks for both kinds of report at once, so that a test can read the phases and the count
    // without setting anything up.
    Probe(Group& parent, Vec2 at) : PhysicsNode(parent, at) {
        wantsContacts = wantsPreCollisions = true;
    }

    // The phase is noted before onBegan runs, and nothing of the probe is touched afterwards,
    // because a handler may remove the whole field and this probe with it.
    void onContact(Phase phase, PhysicsNode& other) override {
        contacts.push_back(phase);
        if (phase == Phase::began && onBegan) onBegan(other);
    }
    void onPreCollision(PhysicsNode&) override { ++preCollisions; }

    std::vector<Phase> contacts;
    // Goes up once for every contact in every step, so a ball resting on one floor gains two a
    // frame. A count that stands still is how letFallAsleep recognises a sleeper.
    int preCollisions = 0;
    std::function<void(PhysicsNode& other)> onBegan;
};

constexpr float floorTop = 100;
constexpr float radius = 10;
// The centre of a ball that just touches the floor: 100 - 10 = 90.
constexpr Vec2 onFloor{0, floorTop - radius};
// Thirty units are one metre, so this is a square metre with a mass of 1 kg and an inertia of (1 +
// 1) / 12 = 1/6, which keeps the sums in the force test simple.
constexpr BodyDefinition oneKilogram{.outline = box({30, 30})};

struct PhysicsWorld : testing::Test, BareEngine {
    Probe& add(Vec2 at, const BodyDefinition& definition) {
        auto& probe = make<Probe>(field, at);
        probe.addBody(world, definition);
        return probe;
    }
    Probe& addBall(Vec2 at, CollisionGroup group = {}) {
        return add(at, {.outline = circle(radius), .group = group});
    }
    // The centre lies half the thickness of 20 below floorTop, which puts the upper face exactly
    // at floorTop. The floor reaches from x = -1000 to 1000.
    Probe& addFloor(CollisionGroup group = {}) {
        return add({0, floorTop + 10},
                   {.type = BodyType::static_, .outline = box({2000, 20}), .group = group});
    }
    Probe& addPost(Vec2 at) { return add(at, {.type = BodyType::static_, .outline = circle(2)}); }
    /// Pinned to a heavy body, which it barely tugs.
    Probe& addLightBall(Vec2 at, Probe& heavy, Vec2 pin) {
        // With a radius of 5 and this density it weighs under a gram, against the kilogram of a 30
        // by 30 box.
        Probe& light = add(at, {.outline = circle(5), .material = {.density = 0.01F}});
        world.newPivot(heavy, light, pin);
        return light;
    }

    /// A sleeper is no longer reported as pressing on anything.
    void letFallAsleep(Probe& probe) {
        // Two seconds, which is ample for a body at rest to drop off. The probe must be lying on
        // something: with no contact its count would stand still even while it was awake, and the
        // check would prove nothing.
        frames(60);
        const int before = probe.preCollisions;
        frames(1);
        ASSERT_EQ(probe.preCollisions, before) << "it is still awake";
    }

    // Declared before world, which is constructed on it; members are initialised in the order of
    // their declaration.
    Group& field = newGroup(content);
    World world{field, {0, 10}};
};

TEST_F(PhysicsWorld, FallsThirtyUnitsToTheMetreInTwoStepsAFrame) {
    Probe& ball = addBall({});
    frames(30);
    EXPECT_THAT(ball.linearVelocity(), IsNear(Vec2{0, 300}, 0.1));
    // Speed is updated before position, so after n steps of t seconds the fall is 10 * t * t * n *
    // (n + 1) / 2 metres. Sixty steps of 1/60 s give 5.083 m, or 152.5 units; thirty of 1/30 s
    // would give 5.167 m, or 155.
    EXPECT_NEAR(ball.y(), 152.5, 0.1);  // In one step a frame it would fall 155.
}

TEST_F(PhysicsWorld, ForcesAreUnscaledAndActForExactlyOneFrame) {
    world.setGravity({});
    Probe& forced = add({0, 0}, oneKilogram);
    Probe& struck = add({0, 100}, oneKilogram);
    Probe& twisted = add({0, 200}, oneKilogram);
    Probe& struckHigh = add({0, 300}, oneKilogram);

    // 30 N on 1 kg for 1/30 s gives 1 m/s, which is 30 units a second. A force that lasted only
    // one of the two steps would give 15.
    forced.applyForce({30, 0}, forced.position());
    struck.applyLinearImpulse({2, 0}, struck.position());
    twisted.applyTorque(5);  // Against an inertia of 1/6, for 1/30 s: one radian a second.
    // The push is half a metre above the centre, so its turning impulse is 1/3 * 1/2 = 1/6.
    // Divided by the inertia of 1/6 that is one radian a second, as for the twisted box.
    struckHigh.applyLinearImpulse({1.0F / 3, 0}, struckHigh.position() + Vec2{0, -15});
    frames(30);

    EXPECT_THAT(forced.linearVelocity(), IsNear(Vec2{30, 0}, 0.01));
    EXPECT_THAT(struck.linearVelocity(), IsNear(Vec2{60, 0}, 0.01));
    EXPECT_NEAR(twisted.rotation(), toDegrees(1), 1);
    EXPECT_NEAR(struckHigh.rotation(), toDegrees(1), 1);
}

TEST_F(PhysicsWorld, StandsStillWhilePausedAndStoresUpNoForces) {
    Probe& ball = addBall({});
    world.pause();
    ball.applyForce({100, 0}, {});
    ball.applyLinearImpulse({100, 0}, {});
    ball.applyTorque(100);
    frames(10);
    EXPECT_EQ(ball.position(), Vec2{});

    world.start();
    frames(10);
    // A third of a second of falling gives about 17 units. Sideways speed or spin would betray a
    // push that was kept from the pause.
    EXPECT_GT(ball.y(), 10);
    EXPECT_EQ(ball.x(), 0);
    EXPECT_EQ(ball.rotation(), 0);
}

TEST_F(PhysicsWorld, BodiesTouchOnlyIfEachIsInTheMaskOfTheOther) {
    // One shared bit is enough, but it is needed both ways. The first ball has 0100 in the floor's
    // mask and finds 0001 in the floor's category. The second has category 1000, which the floor's
    // mask lacks; the third has mask 1100, which shares nothing with the floor's 0011.
    addFloor({.category = 0b0011, .mask = 0b0100});
    Probe& both = addBall({0, 80}, {.category = 0b0100, .mask = 0b0001});
    Probe& unwanted = addBall({100, 80}, {.category = 0b1000, .mask = 0b0001});
    Probe& unwilling = addBall({200, 80}, {.category = 0b0100, .mask = 0b1100});
    frames(30);
    EXPECT_LT(both.y(), floorTop);
    EXPECT_GT(unwanted.y(), floorTop);
    EXPECT_GT(unwilling.y(), floorTop);
}

TEST_F(PhysicsWorld, ReportsAContactToBothBodiesAndAPreCollisionForEveryStep) {
    Probe& floor = addFloor();
    Probe& ball = addBall(onFloor);
    frames(5);
    EXPECT_EQ(ball.preCollisions, 10);

    ball.setLinearVelocity({0, -300});
    frames(2);
    EXPECT_THAT(ball.contacts, ElementsAre(Phase::began, Phase::ended));
    EXPECT_EQ(floor.contacts, ball.contacts);
}

TEST_F(PhysicsWorld, AHandlerSeesTheBodiesWhereTheyMet) {
    addFloor();
    // At 300 units a second a ball covers 5 units a step, or slightly more with gravity, and the
    // gaps to the floor are 30, 35, 40 and 45. Each ball thus lands one step later than the one
    // before, in the first and the second step of a frame by turns.
    for (const float height : {40.0F, 45.0F, 50.0F, 55.0F}) {  // So as to land in either step.
        Probe& ball = addBall({height * 10, floorTop - height});
        ball.setLinearVelocity({0, 300});
        ball.onBegan = [&ball](PhysicsNode&) { EXPECT_NEAR(ball.y(), onFloor.y, 2); };
        frames(5);
        EXPECT_THAT(ball.contacts, testing::Contains(Phase::began));
    }
}

// Box2D aborts on, or mishandles, each of these while it is stepping.

TEST_F(PhysicsWorld, AHandlerMayMoveABodyAndChangeItsType) {
    addFloor();
    Probe& ball = addBall({0, 80});
    ball.onBegan = [&](PhysicsNode&) {
        ball.setPosition({50, -50});
        ball.setBodyType(BodyType::static_);
        // The handler must read back its own changes at once, even though a step is under way.
        // Being static from then on, the ball also has to stay there for the rest of the run.
        EXPECT_EQ(ball.position(), (Vec2{50, -50}));
        EXPECT_EQ(ball.body()->type, BodyType::static_);
    };
    frames(30);
    EXPECT_THAT(ball.position(), IsNear(Vec2{50, -50}, 0.01));
}

TEST_F(PhysicsWorld, AHandlerMayMakeASensorAndMakeOrRemoveJoints) {
    addFloor();
    Probe& ball = addBall({0, 80});
    Probe& hanging = addBall({200, 0});
    // The pin is straight above the ball, so it hangs at rest until the joint is removed, and then
    // drops to the floor.
    const auto hook = world.newPivot(addPost({200, -20}), hanging, {200, -20});
    Handle<Probe> born;
    ball.onBegan = [&](PhysicsNode&) {
        ball.setSensor(true);
        world.remove(hook);
        // Both the new ball and its joint are made within the handler. If the joint did not take
        // hold, the ball would fall well away from its starting place.
        born = addBall({-200, 0});
        world.newPivot(addPost({-200, -20}), *born, {-200, -20});
    };
    frames(60);

    EXPECT_GT(ball.y(), floorTop + 50);
    EXPECT_NEAR(hanging.y(), onFloor.y, 2);
    ASSERT_TRUE(born);
    EXPECT_THAT(born->position(), IsNear(Vec2{-200, 0}, 1));
}

TEST_F(PhysicsWorld, ABodyThatOneHandlerRemovesIsReportedToNoOther) {
    world.setGravity({});
    add({}, {.outline = circle(radius), .isSensor = true});
    int meals = 0;
    // Each ball overlaps the sensor by 5 units, yet they are 30 apart and so do not touch each
    // other. Both contacts begin in the same step, and the second must be dropped once the first
    // handler has removed the food.
    for (const float x : {-15.0F, 15.0F}) {
        addBall({x, 0}).onBegan = [&](PhysicsNode& food) {
            ++meals;
            food.removeSelf();
        };
    }
    frames(2);
    EXPECT_EQ(meals, 1);
}

TEST_F(PhysicsWorld, AHandlerMayRemoveTheWholeField) {
    addFloor();
    int calls = 0;
    // Both balls land in the same step, so the second contact is already due when the first
    // handler removes everything.
    for (const float x : {0.0F, 100.0F}) {
        addBall({x, 80}).onBegan = [&](PhysicsNode&) {
            ++calls;
            field.removeSelf();
        };
    }
    frames(30);
    EXPECT_EQ(calls, 1);
}

TEST_F(PhysicsWorld, RemovingABodyOrChangingItsTypeEndsNoContact) {
    Probe& floor = addFloor();
    Probe& removed = addBall(onFloor);
    Probe& frozen = addBall(onFloor + Vec2{100, 0});
    frames(2);
    ASSERT_THAT(floor.contacts, ElementsAre(Phase::began, Phase::began));

    // Forgets the two beginnings, so that whatever the floor hears from here on comes from the
    // removal or the change of type.
    floor.contacts.clear();
    removed.removeSelf();
    frozen.setBodyType(BodyType::static_);
    frames(2);
    EXPECT_THAT(floor.contacts, IsEmpty());
}

TEST_F(PhysicsWorld, AJointGoesWithEitherOfItsBodies) {
    Probe& first = addBall({0, 0});
    Probe& middle = addBall({30, 0});
    Probe& last = addBall({60, 0});
    const auto front = world.newPivot(first, middle, {15, 0});
    const auto back = world.newPivot(middle, last, {45, 0});

    first.removeSelf();
    // The handles must turn empty as soon as the body is removed, with no frame in between.
    EXPECT_FALSE(front);
    EXPECT_TRUE(back);
    last.removeSelf();
    EXPECT_FALSE(back);

    // Box2D gives the next joint the memory of a lost one.
    const auto fresh = world.newPivot(addPost({30, -20}), middle, {30, -20});
    // Both handles are stale, so removing them must do nothing. If one were taken for the joint
    // now in that memory, middle would lose its pin and fall some 150 units.
    world.remove(front);
    world.remove(back);
    frames(30);
    EXPECT_TRUE(fresh);
    EXPECT_NEAR(middle.y(), 0, 1);
}

TEST_F(PhysicsWorld, AJointNeedsTwoBodies) {
    Probe& ball = addBall({});
    // The second probe was never given a body, so the result is an empty handle and not an error.
    EXPECT_FALSE(world.newPivot(ball, make<Probe>(field, Vec2{}), {}));
}

TEST_F(PhysicsWorld, JointedBodiesDoNotCollideButKeepToTheirLimitsAndMotor) {
    // The centres are 8 apart and the radii add up to 12, so the two would be in contact from the
    // first step if the joint did not prevent it.
    Probe& arm = addBall({8, 0});
    const auto pivot = world.newPivot(addPost({}), arm, {}, Limits{-20, 45});
    frames(30);
    EXPECT_THAT(arm.contacts, IsEmpty());
    EXPECT_NEAR(pivot->angle(), 45, 3);

    pivot->enableMotor(100);
    pivot->setMotorSpeed(-30);
    frames(30);
    // Thirty degrees a second against gravity for one second: 45 - 30 = 15. Two more seconds would
    // lead to -45, but the lower limit holds the arm at -20.
    EXPECT_NEAR(pivot->angle(), 15, 3);
    frames(60);
    EXPECT_NEAR(pivot->angle(), -20, 3);
}

// Box2D lets a sleeper lie through each of these.

TEST_F(PhysicsWorld, ACurrentMovesASleeper) {
    addFloor();
    Probe& ball = addBall(onFloor);
    letFallAsleep(ball);
    world.setGravity({5, 10});
    frames(30);
    EXPECT_GT(ball.x(), 20);
}

TEST_F(PhysicsWorld, ASleeperFallsWhenItOrItsSupportIsMovedOrLetsItThrough) {
    // Each case gets a fresh floor and ball, and 40 frames are enough to fall over 250 units. The
    // first moves the ball to x = 1500, past the floor's end at 1000; the others take the support
    // away and leave the ball itself alone.
    const std::pair<const char*, void (*)(Probe&, Probe&)> disturbances[] = {
        {"ball moved",
         [](Probe& ball, Probe&) {
             ball.setPosition({1500, 0});
         }},
        {"floor moved",
         [](Probe&, Probe& floor) {
             floor.setPosition({0, 5000});
         }},
        {"floor made a sensor", [](Probe&, Probe& floor) { floor.setSensor(true); }},
        {"floor regrouped to miss it",
         [](Probe&, Probe& floor) { floor.setGroup({.category = 2, .mask = 2}); }},
    };
    for (const auto& [name, disturb] : disturbances) {
        Probe& floor = addFloor();
        Probe& ball = addBall(onFloor);
        letFallAsleep(ball);
        disturb(ball, floor);
        frames(40);
        EXPECT_GT(ball.y(), floorTop + 50) << name;
        ball.removeSelf();
        floor.removeSelf();
    }
}

TEST_F(PhysicsWorld, ASleepingPendulumSwingsWhenItIsLifted) {
    Probe& ball = addBall({0, 20});
    world.newPivot(addPost({}), ball, {});
    // letFallAsleep would be no use here, since jointed bodies do not collide and the count would
    // stay at zero.
    frames(60);
    ball.setPosition({20, 0});
    // Turning the ball along with the move keeps its pin on the post. The joint is then already
    // satisfied and pulls at nothing, so only waking the ball lets gravity swing it down.
    ball.setRotation(-90);
    frames(10);
    EXPECT_GT(ball.y(), 10);
}

TEST_F(PhysicsWorld, AHubTurnedByHandDragsItsSleepingArm) {
    world.setGravity({});
    Probe& hub = addPost({});
    Probe& arm = addBall({40, 0});
    // Limits of 0 and 0 make the pivot rigid, so a quarter turn of the hub must carry the arm from
    // {40, 0} to {0, 40}. With no gravity, nothing but the joint can move it.
    world.newPivot(hub, arm, {20, 0}, Limits{0, 0});
    frames(60);
    for (int degrees = 3; degrees <= 90; degrees += 3) {
        hub.setRotation(static_cast<float>(degrees));
        frames(1);
    }
    EXPECT_THAT(arm.position(), IsNear(Vec2{0, 40}, 8));  // A joint gives a little under way.
}

TEST_F(PhysicsWorld, ABallFitsThroughAGapTwoUnitsWiderThanItselfButNotANarrowerOne) {
    const auto dropIntoGap = [&](float x, float gap) -> Probe& {
        const BodyDefinition wall{.type = BodyType::static_, .outline = box({40, 40})};
        // The walls are 40 wide, so a centre 20 + gap / 2 from x puts each inner face exactly gap
        // / 2 away. The gaps are 22 and 18 for a ball 20 across.
        for (const float side : {-1.0F, 1.0F}) add({x + side * (20 + gap / 2), floorTop}, wall);
        return addBall({x, 50});
    };
    Probe& loose = dropIntoGap(0, 2 * radius + 2);
    Probe& tight = dropIntoGap(500, 2 * radius - 2);
    frames(45);
    EXPECT_GT(loose.y(), floorTop + 50);
    EXPECT_LT(tight.y(), floorTop);
}

TEST_F(PhysicsWorld, EveryPolygonOfAnOutlineIsSolidAndNoneHasMoreThanEightCorners) {
    constexpr Outline twoLedges = polygons(
        {{{-60, 0}, {-20, 0}, {-20, 10}, {-60, 10}}, {{20, 0}, {60, 0}, {60, 10}, {20, 10}}});
    add({0, floorTop}, {.type = BodyType::static_, .outline = twoLedges});
    Probe& left = addBall({-40, 80});
    Probe& between = addBall({0, 80});
    Probe& right = addBall({40, 80});
    frames(30);
    EXPECT_LT(left.y(), floorTop);
    EXPECT_GT(between.y(), floorTop);
    EXPECT_LT(right.y(), floorTop);

    const Vec2 corner;
    // Nine corners are one more than a polygon holds. They all coincide, as only their number
    // matters here.
    EXPECT_THROW(Polygon({corner, corner, corner, corner, corner, corner, corner, corner, corner}),
                 std::out_of_range);
}

TEST_F(PhysicsWorld, OnlyABulletCannotPassThroughAMovingBody) {
    world.setGravity({});
    const auto hitsPlate = [&](float y, bool isBullet) {
        // The shot moves 50 units a step and stands at 100 and then at 150, where it spans 90 to
        // 110 and 140 to 160. The plate spans 124 to 126, so no step ends with the two overlapping
        // and only a swept path can find it. The plate is left dynamic because Box2D sweeps
        // ordinary bodies against static ones.
        Probe& plate = add({125, y}, {.outline = box({2, 60})});
        Probe& shot = addBall({0, y});
        shot.setBullet(isBullet);
        shot.setLinearVelocity({3000, 0});
        frames(3);
        return !plate.contacts.empty();
    };
    EXPECT_FALSE(hitsPlate(0, false));
    EXPECT_TRUE(hitsPlate(500, true));
}

TEST_F(PhysicsWorld, ABallSqueezedAmongSceneryCostsFewSubStepsAndAFastOneStillStopsAtAWall) {
    // Forty slats, each a unit into it, as a ring of corals grows round a seed.
    constexpr int slats = 40;
    for (int i = 0; i < slats; ++i) {
        const float turn = 360.0F * static_cast<float>(i) / slats;
        // A slat's centre is 29 from the middle and its half length is 20, so its inner end is at
        // 9, one unit inside the ball's radius. Giving it the same turn as its direction points it
        // at the middle.
        add(upDirection(turn) * (radius + 19), {.type = BodyType::static_, .outline = box({8, 40})})
            .setRotation(turn);
    }
    frames(1);
    Probe& squeezed = addBall({});
    add({375, 300}, {.type = BodyType::static_, .outline = box({2, 100})});
    Probe& shot = addBall({100, 300});
    shot.setLinearVelocity({6000, 0});  // Fifty units a step: it would pass the wall unswept.
    for (int frame = 0; frame < 10; ++frame) {
        const int before = squeezed.preCollisions;
        frames(1);
        // Box2D alone would update its contacts over 15,000 times.
        EXPECT_LT(squeezed.preCollisions - before, 500) << frame;
    }
    EXPECT_LT(length(squeezed.position()), radius);
    EXPECT_LT(shot.x(), 375);
}

// The crate spans y = 70 to 100 and the block 20 to 92. Going down would take 22 units, but
// through the floor; going sideways takes 55 when the block is centred and 35 on the nearer side
// when it is 20 off. The crate must take a sideways way and end with its centre at least about 55
// from the block's.
TEST_F(PhysicsWorld, ABodyThatSomethingSolidGrowsOverComesOutBesideItAndNotUnderTheFloor) {
    constexpr Size crateSize{30, 30};
    constexpr Size blockSize{80, 72};
    for (const float blockX : {-20.0F, 0.0F, 20.0F}) {
        Probe& floor =
            add({0, floorTop + 5}, {.type = BodyType::static_, .outline = box({400, 10})});
        Probe& crate = add({0, floorTop - crateSize.height / 2}, {.outline = box(crateSize)});
        frames(5);
        // Over all but the crate's lowest eight units: the shortest way out is down.
        Probe& block = add({blockX, floorTop - 8 - blockSize.height / 2},
                           {.type = BodyType::static_, .outline = box(blockSize)});
        frames(30);
        EXPECT_LT(crate.y(), floorTop - crateSize.height / 2 + 1) << blockX;
        EXPECT_GT(std::abs(crate.x() - blockX), (crateSize.width + blockSize.width) / 2 - 1)
            << blockX;
        for (Probe* each : {&crate, &floor, &block}) each->removeSelf();
    }
}

TEST_F(PhysicsWorld, ABodyHemmedInAllRoundIsLiftedOverSceneryButNeverAcrossABoundary) {
    world.setGravity({});
    const auto addBar = [&](Box area, bool isBoundary = false) {
        add({(area.left + area.right) / 2, (area.top + area.bottom) / 2},
            {.type = BodyType::static_,
             .outline = box({area.right - area.left, area.bottom - area.top}),
             .isBoundary = isBoundary});
    };
    addBar({100, -100, 105, 100}, true);  // A thin wall, with open water just beyond it.
    for (const Box bar : {Box{20, -100, 25, 100}, Box{20, -100, 100, -95}, Box{20, 95, 100, 100}}) {
        addBar(bar);
    }
    // Its right edge is 2 units short of the wall. Once the cage is filled, the way out to the
    // right is 27 units and the way left is 73, so the nearest exit is the forbidden one.
    Probe& ball = addBall({88, 0});
    frames(5);
    addBar({25, -95, 100, 95});  // Fills the cage, and the ball with it.
    frames(30);
    EXPECT_LT(ball.x(), 100);
    // Outside the cage altogether, past the left bar or past either end. Crossing those bars is
    // allowed, as they are plain scenery.
    EXPECT_TRUE(ball.x() < 20 || std::abs(ball.y()) > 100)
        << testing::PrintToString(ball.position());
}

TEST_F(PhysicsWorld, ALightBodyThatSinksIntoSceneryIsLeftToItsJointAndMovesNothingHeavy) {
    world.setGravity({});
    Probe& heavy = add({0, 0}, {.outline = box({30, 30})});
    addLightBall({25, 0}, heavy, {15, 0});
    frames(5);
    // Spans x = 20 to 50 and so swallows the ball, which spans 20 to 30, without reaching the
    // heavy box that ends at 15. Pushing the ball out would drag the box along by the joint.
    add({35, 0}, {.type = BodyType::static_, .outline = box({30, 40})});
    frames(1);
    EXPECT_THAT(heavy.position(), IsNear(Vec2{0, 0}, 1));
}

TEST_F(PhysicsWorld, WhatIsJointedToABodyThatIsBroughtOutIsNeverCarriedAcrossABoundary) {
    world.setGravity({});
    add({202.5F, 0}, {.type = BodyType::static_, .outline = box({5, 200}), .isBoundary = true});
    Probe& heavy = add({150, 0}, {.outline = box({20, 20})});
    // Pinned at the heavy body's centre, 40 units to its right. The scenery added below spans x =
    // 125 to 168, so the heavy box gets out by 28 units to the right, 30 up or down, or 35 to the
    // left. The first would take the light ball to 218, beyond the wall at 200 to 205.
    const Probe& light = addLightBall({190, 0}, heavy, {150, 0});
    frames(5);
    // Its nearest way out is to the right, which would take the light one beyond the wall.
    add({146.5F, 0}, {.type = BodyType::static_, .outline = box({43, 40})});
    frames(30);
    EXPECT_LT(light.x(), 200);
    EXPECT_LT(heavy.x(), 200);
}

TEST_F(PhysicsWorld, NothingJointedToABodyThatIsBroughtOutIsCarriedOnOutOfABoundaryThatItIsIn) {
    // No path from within the wall meets its edge, so a way out to the right would seem open.
    world.setGravity({});
    add({202.5F, 0}, {.type = BodyType::static_, .outline = box({5, 200}), .isBoundary = true});
    Probe& heavy = add({150, 0}, {.outline = box({20, 20})});
    frames(5);
    // The wall's middle is at 202.5, so the ball starts inside it, on the near side. The same 28
    // units to the right would carry it out at the far side.
    const Probe& light = addLightBall({201, 0}, heavy, {150, 0});
    add({146.5F, 0}, {.type = BodyType::static_, .outline = box({43, 40})});
    frames(30);
    EXPECT_LT(light.x(), 202.5F);  // On the near half of the wall, if not yet out of it.
    EXPECT_LT(heavy.x(), 200);
}

TEST_F(PhysicsWorld, NoStepCarriesABodyAcrossABoundary) {
    // Box2D sweeps the path of a body that comes down on the floor, but not of one that is already
    // a little in it: a joint's pull, or a push out of a squeeze, may set that down anywhere.
    add({0, floorTop + 10},
        {.type = BodyType::static_, .outline = box({2000, 20}), .isBoundary = true});
    // The post is below the floor, so the joint's pull on a link held above leads straight across
    // the boundary.
    Probe& post = addPost({0, floorTop + 200});
    // Light enough to be left to its joints if it were only deep in the floor, and heavy enough
    // to lead what hangs from it.
    for (const float density : {0.01F, 100.0F}) {
        SCOPED_TRACE(density);
        Probe& link = add(post.position() - Vec2{0, 20},
                          {.outline = box({10, 14}), .material = {.density = density}});
        world.newPivot(post, link, post.position());
        // The link's lower edge is now at 102, two units into the floor, and its pin is 185 units
        // from the post.
        link.setPosition({0, floorTop - 5});  // Its joint pulls it back as hard as it can.
        const Probe& follower = addLightBall(link.position() - Vec2{20, 0}, link, link.position());
        for (int frame = 0; frame < 30; ++frame) {
            frames(1);
            // Checked after every frame, since a body that crossed and came back would pass a
            // check made only at the end.
            ASSERT_LT(link.y(), floorTop);
            ASSERT_LT(follower.y(), floorTop);
        }
        link.removeSelf();
    }
}

TEST_F(PhysicsWorld, NoNumberThatIsNotFiniteReachesBox2d) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    Probe& ball = addBall({});
    Probe& post = addPost({50, 0});
    // Both NaN and infinities are tried, as they slip past different checks: NaN compares false
    // with every bound, while an infinity is caught by a plain limit.
    const std::vector<std::function<void()>> calls{
        [&] {
            ball.setLinearVelocity({nan, 0});
        },
        [&] {
            ball.applyForce({0, infinity}, ball.position());
        },
        [&] {
            ball.applyLinearImpulse({1, 0}, {nan, nan});
        },
        [&] { ball.applyTorque(-infinity); },
        [&] {
            world.setGravity({nan, 10});
        },
        [&] {
            world.newPivot(post, ball, {infinity, 0});
        },
        [&] {
            ball.setPosition({nan, 0});
        },
        [&] {
            add({0, infinity}, oneKilogram);
        },
    };
    for (std::size_t i = 0; i < calls.size(); ++i) {
        EXPECT_THROW(calls[i](), PhysicsError) << i;
    }
}

TEST_F(PhysicsWorld, AStepThatFlingsABodyToNoFinitePlaceIsToldOnceAndTheWorldStops) {
    // An unhandled breakdown comes out of frames as an exception; a handled one goes to
    // onBreakdown and frames returns as usual. Each round has its own field and world, because a
    // world that has broken down stays stopped.
    for (const bool isHandled : {false, true}) {
        Group& ownField = newGroup(content);
        World ownWorld(ownField, {0, 10});
        const auto addTo = [&](Vec2 at, const BodyDefinition& definition) -> Probe& {
            auto& probe = make<Probe>(ownField, at);
            probe.addBody(ownWorld, definition);
            return probe;
        };
        Probe& post = addTo({0, 0}, {.type = BodyType::static_, .outline = circle(2)});
        Probe& ball = addTo({10, 0}, {.outline = circle(radius)});
        // Still a finite float, the largest being about 3.4e38, so the joint is accepted. It is
        // the arithmetic of the step that overflows.
        ownWorld.newPivot(post, ball, {-3e38F, 0});
        int breakdowns = 0;
        if (isHandled) ownWorld.onBreakdown = [&](const PhysicsError&) { ++breakdowns; };

        if (isHandled) {
            frames(30);
            EXPECT_EQ(breakdowns, 1);
        } else {
            EXPECT_THROW(frames(30), PhysicsError);
        }
        const Vec2 lastSeen = ball.position();
        frames(5);
        // NaN is not equal to itself, so this also fails if the ball was left at a place that is
        // not a number. The five frames before it must not throw again, even in the unhandled
        // round.
        EXPECT_EQ(ball.position().x, lastSeen.x) << isHandled;
        EXPECT_LE(breakdowns, 1);
        ownField.removeSelf();
    }
}

}  // namespace
}  // namespace gullywump
