/*
 * Tests plankton as food, as a drifting body and as the output of a factory. Food tests pin a
 * plankton and brush it over chosen grip circles, then read the score, shots and rocket power.
 * Factory tests run the level's clock and note what hatches when. Plankton already present matter
 * to a factory, so the tests control how many are about.
 */
#include "play/actors/plankton.h"
#include "play/actors/plankton_factory.h"
#include "tests/play/open_sea.h"

namespace gullywump {
namespace {

using namespace testing;

using Hatchings = std::vector<std::pair<int, ActorType>>;

/// What hatches on which frame of the level, each being cleared away at once.
Hatchings watchHatchings(OpenSea& sea, int lastFrame) {
    Hatchings seen;
    while (sea.level()->timeCounter < lastFrame) {
        sea.frames(1);
        for (const ActorType type : {ActorType::plankton, ActorType::pepperplankton}) {
            for (GameObject* plankton : sea.all(type)) {
                seen.emplace_back(sea.level()->timeCounter, type);
                // Flagged plankton go at the next frame, so each is recorded once. Left alone,
                // they would be listed again every frame and would also count towards the number
                // that makes a factory lose its eggs.
                plankton->setRemovalFlag(true);
            }
        }
    }
    return seen;
}

/// Too small to reach a second grip circle, and not going anywhere.
Plankton& pinned(Plankton& plankton) {
    plankton.addBody({.type = BodyType::static_, .outline = circle(1), .isSensor = true});
    return plankton;
}

TEST(PlanktonAsFood, PlainIsWorthAShotAndPepperABurstOfRocketPower) {
    OpenSea sea({0, 100});
    sea.stiffenHero();
    sea.brush(pinned(newPlankton(sea.screen(), {200, 0})), sea.gripCircle(0, 5));
    EXPECT_EQ(sea.score(), 5);
    EXPECT_THAT(picturesOn(sea.level()->hud()), Contains("GUI_bubble.png").Times(1));

    sea.tapHead();  // He eats even while he cannot grip.
    // The score goes from 5 to 20, so pepper is worth 15. It adds rocket power instead of a shot,
    // which leaves the bubble count at 1.
    sea.brush(pinned(newPepperPlankton(sea.screen(), {200, 0})), sea.gripCircle(0, 5));
    EXPECT_EQ(sea.score(), 20);
    EXPECT_EQ(sea.hero().numBubbles(), 1);
    EXPECT_EQ(sea.hero().rocketPower(), 100);
    EXPECT_TRUE(sea.shows("Pepper Plankton!"));
    sea.frames(4);
    EXPECT_EQ(sea.count(ActorType::plankton) + sea.count(ActorType::pepperplankton), 0);
}

TEST(PlanktonAsFood, ItCountsAtEachContactUntilItHasFaded) {
    OpenSea sea;
    sea.stiffenHero();
    Plankton& plankton = pinned(newPlankton(sea.screen(), {200, 0}));
    sea.brush(plankton, sea.gripCircle(0, 5));
    // The two brushes take four frames together, so the second circle meets the plankton before it
    // has faded, and each contact earns a shot.
    sea.brush(plankton, sea.gripCircle(0, 3));
    EXPECT_EQ(sea.hero().numBubbles(), 2);
}

TEST(PlanktonAdrift, ItFlickersThroughAPauseWithoutStoringUpSpeed) {
    OpenSea sea;
    const Plankton& plankton = newPlankton(sea.screen(), {0, 100});
    sea.screen().pauseGame(true);
    // The picture has to keep changing during the pause while the body stays put. If pushes were
    // stored up over 601 frames, release would fling it much further than the 40 units allowed
    // below.
    sea.frames(601);
    EXPECT_THAT(picturesOn(plankton), ElementsAre("plankton_2.png"));
    sea.screen().pauseGame(false);
    sea.frames(30);
    EXPECT_THAT(plankton.position(), IsNear(Vec2{0, 100}, 40));
}

TEST(PlanktonFactory, EggsHatchOnScheduleAndPepperTakesASharedFrame) {
    OpenSea sea;
    // Plain eggs are due every 301 frames: 301, 602 and 903. A pepper egg is due at 602 too and
    // takes that frame, so the second plain egg never hatches and three eggs yield two plankton.
    // Watching on to 1310 shows that it is not made up for later.
    newPlanktonFactory(sea.screen(), {.at = {0, 340}, .numEggs = 3, .numPepperEggs = 2});
    EXPECT_EQ(watchHatchings(sea, 1310), (Hatchings{{301, ActorType::plankton},
                                                    {602, ActorType::pepperplankton},
                                                    {903, ActorType::plankton},
                                                    {953, ActorType::pepperplankton}}));
}

TEST(PlanktonFactory, AnEggIsLostWhileFivePlanktonAreAbout) {
    OpenSea sea;
    newPlanktonFactory(sea.screen(), {.at = {0, 340}, .numEggs = 2});
    // Four pepper plankton and the one hatched at 301 make five, so the egg due at 602 is lost,
    // and it still has not appeared by frame 610.
    for (const float x : {200.0F, 400.0F, 600.0F, 800.0F}) newPepperPlankton(sea.screen(), {x, 0});
    sea.frames(610);
    EXPECT_EQ(sea.count(ActorType::plankton), 1);
}

TEST(PlanktonFactory, ATurnedFactoryLaunchesAlongItsHeading) {
    OpenSea sea;
    newPlanktonFactory(sea.screen(), {.at = {0, 100}, .numPepperEggs = 1}).setRotation(180);
    ASSERT_TRUE(sea.runUntil([&] { return sea.count(ActorType::pepperplankton) == 1; }, 700));
    const GameObject& plankton = *sea.all(ActorType::pepperplankton)[0];
    // Turned by 180 degrees, the factory faces down, where y grows: the plankton starts 30 units
    // ahead at 100 + 30 = 130 and leaves at +120.
    EXPECT_THAT(plankton.position(), IsNear(Vec2{0, 130}, 0.01));
    EXPECT_EQ(plankton.rotation(), 180);
    EXPECT_NEAR(plankton.linearVelocity().y, 120, 0.01);
}

}  // namespace
}  // namespace gullywump
