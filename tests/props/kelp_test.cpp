/*
 * Lets the four kinds of kelp run and checks how they float, spin, carry a rider and are removed.
 * Each kind is reached through its hub, a PlantCenter: buoyancy, target and removal are set on the
 * hub, and the blades and the rider have to follow.
 */
#include "props/kelp.h"
#include "play/actors/bubble_shot.h"
#include "tests/play/open_sea.h"

namespace gullywump {
namespace {

using namespace testing;

TEST(Kelp, StrandsFloatAndHangTogether) {
    OpenSea sea;
    const PlantCenter& hub = kelp2(sea.screen(), {0, 0});
    sea.frames(300);
    // Up is negative: the hub has risen by more than 30 but is held below 150.
    EXPECT_THAT(hub.y(), AllOf(Lt(-30), Gt(-150)));
    const auto blades = sea.all(ActorType::seaweed);
    EXPECT_EQ(blades.size(), 6);
    for (const GameObject* blade : blades) {
        EXPECT_THAT(blade->position(), IsNear(blade->gparent->position(), 130));
    }
}

TEST(Kelp, EveryPlantRisesOrSinksWithItsBuoyancyAndGoesAsAWhole) {
    for (const auto kelp : {kelp2, kelp3, kelp4, kelp5}) {
        OpenSea sea;
        PlantCenter& light = kelp(sea.screen(), {0, 0});
        PlantCenter& heavy = kelp(sea.screen(), {500, 0});
        // Set after the plants are built, so the buoyancy has to be read while they run. At 0 a
        // plant simply sinks.
        light.bouyancy = -100;
        heavy.bouyancy = 0;
        sea.frames(60);
        EXPECT_LT(light.y(), -50);
        EXPECT_GT(heavy.y(), 50);

        light.setRemovalFlag(true);
        heavy.setRemovalFlag(true);
        sea.frames(1);
        // Only the hubs were flagged, so the blades and the crabs riding them must have gone with
        // them.
        EXPECT_EQ(sea.count(ActorType::seaweed) + sea.count(ActorType::crab), 0);
    }
}

TEST(Kelp, StarsSpinSomeOneWayAndSomeTheOther) {
    OpenSea sea;
    std::vector<const PlantCenter*> stars;
    // If both ways are equally likely, twenty stars all turn alike about once in 500,000 runs.
    for (Vec2 at{2000, 0}; stars.size() < 20; at.x += 400)
        stars.push_back(&kelp3(sea.screen(), at));
    sea.frames(90);
    for (const PlantCenter* star : stars) {
        EXPECT_THAT(std::abs(star->spin), AllOf(Ge(15), Le(30)));
        // The sign of the spin is multiplied in, so that one bound serves for both ways round.
        EXPECT_GT(star->rotation() * std::copysign(1.0F, star->spin), 45);
    }
    EXPECT_THAT(stars, Contains(Field(&PlantCenter::spin, Gt(0))));
    EXPECT_THAT(stars, Contains(Field(&PlantCenter::spin, Lt(0))));
}

TEST(Kelp, ARiderSteersItsPlantAtTheTargetUntilABubbleTakesIt) {
    for (const auto kelp : {kelp4, kelp5}) {
        OpenSea sea;
        PlantCenter& hub = kelp(sea.screen(), {300, 0});
        hub.setTarget(sea.hero());
        sea.frames(150);
        EXPECT_LT(hub.x(), 200);

        newBubbleShot(sea.screen(), hub.rider->position());
        sea.frames(2);
        EXPECT_FALSE(hub.rider);
        // Time for the sideways drift to die away once nothing steers. The plant must still float
        // afterwards.
        sea.frames(200);
        EXPECT_NEAR(hub.linearVelocity().x, 0, 10);
        EXPECT_LT(hub.y(), 0);
    }
}

}  // namespace
}  // namespace gullywump
