/*
 * Watches the small scenes that play by themselves on the job site pages, and the closing scene.
 * The fixture owns one game per test; open() must come before anything is counted, as it moves
 * that game to the page and hands back the actor to watch. The tests then run frames until a
 * condition holds, and the frame limit turns a scene that has stalled into a failure. Heights grow
 * downwards, so a smaller y is higher up.
 */
#include "app/scene_names.h"
#include "play/actors/jumping_crab.h"
#include "play/actors/seed.h"
#include "tests/support/shortcuts.h"

namespace gullywump {
namespace {

using namespace shortcuts;
using namespace testing;

class Showcases : public Test {
protected:
    /// Opens the job site's page, and answers its first actor of that kind.
    GameObject& open(int site, ActorType star) {
        game.scene(jobSiteScene(site));
        // at(0) throws if the page has no such actor, and the test fails there instead of going on
        // with a bad reference.
        return *game.all(star).at(0);
    }

    int count(ActorType type) const { return game.screen().count(type); }
    bool appears(ActorType type, int mostFrames) {
        return game.runUntil([&] { return count(type) > 0; }, mostFrames);
    }

    TestGame game;
};

TEST_F(Showcases, InSafeHarborTheHeroHoversAndFollowsTheFinger) {
    const GameObject& hero = open(1, ActorType::jellyfish);
    game.frames(300);
    EXPECT_TRUE(screenArea.contains(hero.position())) << PrintToString(hero.position());
    // The touch is not ended, so the hero has a finger to follow; he must pass x 400 on his way to
    // 440 within 90 frames.
    game.touch(Phase::began, {440, 100});
    EXPECT_TRUE(game.runUntil([&] { return hero.x() > 400; }, 90));
}

TEST_F(Showcases, OnStarfishBeachAnUrchinBecomesThreeSeeds) {
    open(2, ActorType::starfish);
    // Fewer than three urchins means that one has begun to change. The seeds then get 3 * 63 + 1 =
    // 190 frames to appear.
    ASSERT_TRUE(game.runUntil([&] { return count(ActorType::urchin) < 3; }, 1500));
    game.frames(3 * 63 + 1);
    EXPECT_GE(count(ActorType::seed), 3);
}

TEST_F(Showcases, AtRockJettyTheCrabScuttlesToAndFroAndStaysInSight) {
    const GameObject& crab = open(3, ActorType::crab);
    // Each lap asks for both ends of the walk, x below 210 and then above 270, so a crab that
    // stops or wanders off to one side runs into the limit.
    for (int lap = 0; lap < 20; ++lap) {
        ASSERT_TRUE(game.runUntil([&] { return crab.x() < 210; }, 200));
        ASSERT_TRUE(game.runUntil([&] { return crab.x() > 270; }, 200));
    }
}

TEST_F(Showcases, InTheSargassoSeaTheCrabHopsOnCue) {
    const auto& crab = static_cast<JumpingCrab&>(open(4, ActorType::crab));
    // The hops are tied to the scene's own counter: they start at 50 and 450 and are over 51
    // counts later, at 101 and 501.
    for (const int hopsAt : {50, 450}) {
        ASSERT_TRUE(game.runUntil([&] { return crab.isJumping; }, 400));
        EXPECT_EQ(game.playScene()->timeCounter, hopsAt);
        const float ground = crab.y();
        EXPECT_TRUE(game.runUntil([&] { return crab.y() < ground - 40; }, 30));
        ASSERT_TRUE(game.runUntil([&] { return !crab.isJumping; }, 60));
        EXPECT_EQ(game.playScene()->timeCounter, hopsAt + 51);
    }
}

TEST_F(Showcases, InTheGulfStreamEverythingSloshesBetweenTheWalls) {
    const GameObject& seed = open(5, ActorType::seed);
    ASSERT_TRUE(appears(ActorType::plankton, 302));
    for (int cycle = 0; cycle < 3; ++cycle) {
        for (const float lean : {-10.0F, 10.0F}) {
            // The sideways pull must swing between exactly -10 and 10 while the downward pull
            // stays at 10.
            const auto leans = [&] { return game.screen().physics.gravity() == Vec2{lean, 10}; };
            ASSERT_TRUE(game.runUntil(leans, 201));
            game.frames(45);
            EXPECT_THAT(seed.x(), AllOf(Gt(-10), Lt(490)));
        }
    }
}

TEST_F(Showcases, InLavaBayTheVolcanoEruptsIntoTheCurrent) {
    const GameObject& volcano = open(6, ActorType::volcano);
    // The two limits together place the first eruption after 99 frames but no more than 20 frames
    // later.
    EXPECT_FALSE(appears(ActorType::lava, 99));
    ASSERT_TRUE(appears(ActorType::lava, 20));
    EXPECT_TRUE(game.runUntil(
        [&] {
            // Picking the lava nearest to the right edge means that a single piece carried 60
            // units past the volcano is enough.
            return game.screen().nearest(ActorType::lava, {480, 0})->x() > volcano.x() + 60;
        },
        60));
}

TEST_F(Showcases, OnCrabCakeReefTheClamKeepsItsPearl) {
    const GameObject& pearl = open(7, ActorType::seed);
    ASSERT_TRUE(appears(ActorType::clam, 600));
    // The clam has to come and go again before the pearl is looked for, within 50 units of its
    // place.
    ASSERT_TRUE(game.runUntil([&] { return count(ActorType::clam) == 0; }, 600));
    EXPECT_THAT(pearl.position(), IsNear(Vec2{240, 270}, 50));
}

TEST_F(Showcases, InAtlantisTheZombieCrossesTheScreenAndKillsTheCoral) {
    open(8, ActorType::zombie);
    EXPECT_TRUE(appears(ActorType::coralDead, 4000));
}

TEST_F(Showcases, InTheClosingSceneCoralGrowsForNothingAndTheWallsHoldTheHero) {
    game.scene(closingScene);
    EXPECT_EQ(game.app().settings.loadVar(resumeKey), Settings::Value(closingScene));
    EXPECT_THAT(game.buttons(), SizeIs(1));
    EXPECT_THAT(game.texts(), IsSupersetOf({"Congratulations!", "Brambleshank Riviera!"}));

    newSeed(game.screen(), {{440, 220}});
    ASSERT_TRUE(game.runUntil([&] { return count(ActorType::coralHead) == 2; }, 60));
    EXPECT_THAT(game.texts(), Contains("100"));
    // He is sent to x -100, well past the left edge, for 100 frames; the wall must stop him before
    // -5.
    game.swimTo({-100, 150}, 100);
    EXPECT_GT(game.hero().x(), -5);
}

}  // namespace
}  // namespace gullywump
