/*
 * Covers the life of a coral: a seed landing on it grows a limb, the limb springs to its size,
 * bites kill it, and growth must not trap the hero. Handles are used for whatever may vanish
 * during a frame. Heights grow downwards, so seeds start at a smaller y than the coral they are to
 * meet.
 */
#include "play/actors/coral.h"
#include "play/actors/seed.h"
#include "tests/play/open_sea.h"

namespace gullywump {
namespace {

using namespace testing;

TEST(CoralHead, ASeedThatFallsOnItPopsAndBecomesOneCoralOfItsOwnType) {
    OpenSea sea({-150, 200});
    // Over the seam of two outlines, which it touches in the same step.
    const Handle<Coral> reef = newCoral(sea.screen(), {{0, 340}, 'I'});
    EXPECT_EQ(sea.score(), 0);
    const Handle<Seed> seed = newSeed(sea.screen(), {{10, 305}, 'G'});
    sea.frames(1);
    EXPECT_FALSE(seed);
    // Touching both outlines must still count as one landing, with one limb and a single score of
    // 100.
    ASSERT_EQ(reef->limbs.size(), 1);
    EXPECT_THAT(picturesOn(*reef->limbs[0]), ElementsAre("coralG0008.png"));
    EXPECT_EQ(sea.score(), 100);
    EXPECT_TRUE(sea.shows("100"));
    EXPECT_TRUE(sea.isSounding("pop.wav"));
    EXPECT_FLOAT_EQ(sea.level()->hud().jobTarget, 0.2F);
}

TEST(CoralHead, ItGrowsAwayFromItsParentBehindEverythingAndSpringsToItsSize) {
    OpenSea sea;
    Coral& parent = newCoral(sea.screen(), {{0, 200}});
    const Handle<Coral> grown =
        newCoral(sea.screen(), {.at = {50, 200}, .attachedTo = parent, .scale = 0.5F});
    // Asked for at x 50 with its parent at 0, it sits 5 units closer, and 90 degrees turns it away
    // from the parent.
    EXPECT_THAT(grown->position(), IsNear(Vec2{45, 200}, 0.01));
    EXPECT_NEAR(grown->rotation(), 90, 0.01);
    // The first child is drawn first, and so lies behind the others.
    EXPECT_EQ(sea.screen().children().front(), grown.get());
    // It starts at a quarter of its size, 0.5 / 4 = 0.125, overshoots to 0.5 * 1.25 = 0.625 by
    // frame 9, and has settled at 0.5 by frame 14.
    EXPECT_FLOAT_EQ(grown->scale().x, 0.125F);
    sea.frames(9);
    EXPECT_FLOAT_EQ(grown->scale().x, 0.625F);
    sea.frames(5);
    EXPECT_FLOAT_EQ(grown->scale().x, 0.5F);
}

TEST(CoralHead, TheEighthBiteKillsItAndSeedsThenFallThrough) {
    OpenSea sea;
    Coral& coral = newCoral(sea.screen(), {{0, 100}});
    const Handle<Coral> child = newCoral(sea.screen(), {.at = {200, 100}, .attachedTo = coral});
    // Seven bites of 15 bring its life from 100 to -5, yet it still counts as living; the next
    // bite is the one that kills.
    for (int bite = 1; bite <= 7; ++bite) coral.kill(15);
    EXPECT_EQ(coral.actorType, ActorType::coralHead);
    coral.kill(15);
    EXPECT_EQ(coral.actorType, ActorType::coralDead);
    EXPECT_THAT(picturesOn(coral), Contains("coralB0008_fade.png"));
    // Death does not spread to what has grown on it.
    EXPECT_EQ(child->actorType, ActorType::coralHead);

    const Handle<Seed> seed = newSeed(sea.screen(), {{0, 0}});
    sea.frames(60);
    ASSERT_TRUE(seed);
    // The coral lies at 100, so a seed below 200 has passed right through it.
    EXPECT_GT(seed->y(), 200);
}

TEST(CoralHead, OneThatGrowsOverTheHeroPutsHimBackInTheWaterAndNotUnderTheFloor) {
    OpenSea sea({0, OpenSea::floorY - 40});
    sea.frames(60);  // He sinks to the floor.
    const Vec2 head = sea.hero().position();
    // Box2D alone would push him out downwards, right through the floor.
    newCoral(sea.screen(), {.at = head + Vec2{0, 10}, .coralType = 'I'});
    sea.frames(30);
    EXPECT_LT(sea.hero().y(), OpenSea::floorY);
    EXPECT_LT(distance(sea.hero().position(), head), 150);
}

}  // namespace
}  // namespace gullywump
