/*
 * Follows bubbles from their making to the surface: what they catch on the way up, what it scores,
 * and what is left when they burst. Prey is set in the path of a bubble or right on top of it, and
 * handles tell whether the bubble still exists.
 */
#include "play/actors/bubble_shot.h"
#include "play/actors/jumping_crab.h"
#include "play/actors/red_crab.h"
#include "play/actors/seed.h"
#include "play/actors/urchin.h"
#include "play/actors/zombie_crab.h"
#include "tests/play/open_sea.h"

namespace gullywump {
namespace {

using namespace testing;

TEST(Bubbles, OneCarriesItsCatchToTheSurfaceAndGivesBackOnlyItsLastUrchin) {
    OpenSea sea;
    const Handle<BubbleShot> bubble = newBubbleShot(sea.screen(), {0, 300});
    // Static bodies keep the prey in place at heights 200, 100 and 0, so the rising bubble meets
    // the crab first and the red urchin last.
    newRedCrab(sea.screen(), {0, 200}).setBodyType(BodyType::static_);
    newUrchin(sea.screen(), {{0, 100}, 'y'}).setBodyType(BodyType::static_);
    newUrchin(sea.screen(), {{0, 0}, 'r'}).setBodyType(BodyType::static_);
    // The wheels hang too low for the bubble to get at the crab from below.
    for (GameObject* wheel : sea.all(ActorType::crabWheel)) wheel->setSensor(true);

    // The wait also ends if the bubble is lost, so the next line has to tell the two outcomes
    // apart.
    ASSERT_TRUE(sea.runUntil([&] { return !bubble || bubble->numCaptured() == 3; }, 300));
    ASSERT_TRUE(bubble);
    EXPECT_THAT(picturesOn(*bubble),
                ElementsAre("urchin_r.png", "urchin_y.png", "crabR0001.png", "bubble.png"));
    // Each further catch of the same bubble brings 50 more than the one before, 300 in all.
    EXPECT_EQ(sea.score(), 50 + 100 + 150);

    ASSERT_TRUE(sea.runUntil([&] { return !bubble; }, 300));
    EXPECT_EQ(sea.count(ActorType::crab) + sea.count(ActorType::crabWheel), 0);
    const auto urchins = sea.all(ActorType::urchin);
    ASSERT_EQ(urchins.size(), 1);
    // Of the two urchins only the one caught last, of type r, comes back.
    EXPECT_EQ(static_cast<Urchin*>(urchins[0])->urchinType, 'r');
    EXPECT_NEAR(urchins[0]->y(), OpenSea::surfaceY + 30, 10);
}

TEST(Bubbles, AVictimIsCaughtAndScoredOnceEvenByTwoBubblesAtOnce) {
    OpenSea sea;
    newJumpingCrab(sea.screen(), {0, 100}).setGetTarget(sea.hero());
    newBubbleShot(sea.screen(), {0, 100});
    newBubbleShot(sea.screen(), {5, 100});
    // Both bubbles overlap the crab in this one frame; a second catch would take the score above
    // 50.
    sea.frames(1);
    EXPECT_EQ(sea.score(), 50);
    EXPECT_EQ(sea.count(ActorType::crab) + sea.count(ActorType::crabfoot), 0);
}

TEST(Bubbles, SeedsAndZombiesAreNoPrey) {
    OpenSea sea;
    newSeed(sea.screen(), {{0, 100}});
    newZombieCrab(sea.screen(), {0, 100});
    const BubbleShot& bubble = newBubbleShot(sea.screen(), {0, 100});
    sea.frames(5);
    EXPECT_EQ(bubble.numCaptured(), 0);
}

TEST(Bubbles, TheHeroHasALineOfHisOwnForADoubleCatch) {
    // Just under the surface the bubble bursts before he speaks; he knows the catch all the same.
    for (const auto& [catches, y] : {std::pair{1, 100.0F}, {2, 100.0F}, {2, -178.0F}}) {
        OpenSea sea;
        for (int i = 0; i < catches; ++i) newUrchin(sea.screen(), {{0, y}});
        const Handle<BubbleShot> bubble = newBubbleShot(sea.screen(), {0, y});
        sea.frames(10);
        EXPECT_EQ(sea.isSounding("doublebubble.wav"), catches == 2) << y;
        EXPECT_EQ(static_cast<bool>(bubble), y > 0) << y;
    }
}

}  // namespace
}  // namespace gullywump
