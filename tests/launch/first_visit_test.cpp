/*
 * Plays the tutorial by touch from the home screen to the win, then starts a second game over the
 * same folder to see what was kept. The helpers steer by what is on show: one finds the seed being
 * held, another swims across a target, and a loop of trips alternates between fetching a seed and
 * taking it to a coral. The two games share nothing but the temporary folder.
 */
#include "app/scene_names.h"
#include "tests/support/shortcuts.h"

namespace gullywump {
namespace {

using namespace shortcuts;
using namespace testing;

GameObject* heldSeed(const TestGame& game) {
    const auto seeds = game.all(ActorType::seed);
    const auto held = std::ranges::find(seeds, Stuck::held, &GameObject::stuck);
    return held != seeds.end() ? *held : nullptr;
}

/// Rises clear of the rocks, comes down before the place, and trails his tentacles across it.
void trawl(TestGame& game, Vec2 place, float height) {
    const float way = place.x > game.hero().x() ? 1 : -1;
    // A hero at x 0 and a place at x 400 give way 1: up to (40, 150), across to (310, 170), then
    // from x 370 to 470 at the given height above the place.
    if (std::abs(place.x - game.hero().x()) > 150) {
        game.swimTo({game.hero().x() + 40 * way, 150}, 40);
        game.swimTo({place.x - 90 * way, 170}, 150);
    }
    game.swimTo(place + Vec2{-30 * way, -height}, 40);
    game.swimTo(place + Vec2{70 * way, -height}, 40);
}

/// Looks at the world as a player would, and changes it only with the finger.
void carrySeedsToCoral(TestGame& game) {
    // The cap of 60 trips ends a game that gets nowhere; the caller then asserts jobComplete.
    for (int trip = 0; trip < 60 && !game.level()->jobComplete; ++trip) {
        const GameObject* cargo = heldSeed(game);
        const GameObject* goal = game.screen().nearest(
            cargo != nullptr ? ActorType::coralHead : ActorType::seed, game.hero().position());
        ASSERT_NE(goal, nullptr);
        trawl(game, goal->position(), cargo != nullptr ? 80 : 45);
    }
}

void awaitScene(TestGame& game, const std::string& name) {
    ASSERT_TRUE(game.runUntil([&] { return game.sceneName() == name; }, 300)) << name;
}

TEST(FirstVisit, ANewPlayerWinsTheTutorialByTouchAloneAndFindsItKeptNextTime) {
    const TemporaryFolder documents;
    int total = 0;
    {
        TestGame game({.documents = documents.path()});
        awaitScene(game, homeScene);
        game.frames(30);
        game.press("Bplay_off.png");
        EXPECT_FALSE(showsButton(game, "but_2.png"));
        game.press("but_1.png");
        ASSERT_NO_FATAL_FAILURE(awaitScene(game, "scn_level1_1"));

        game.frames(1);
        carrySeedsToCoral(game);
        ASSERT_TRUE(game.level()->jobComplete);
        ASSERT_NO_FATAL_FAILURE(awaitScore(game));
        EXPECT_GE(scoreRow(game, "Score:"), 6 * Coral::points);
        total = scoreRow(game, "Total:");

        game.press("but_nextlevel.png");
        awaitScene(game, "scn_level1_2");
    }

    // The first game is destroyed by now, so what this one knows of the win comes from the folder.
    TestGame game({.documents = documents.path()});
    awaitScene(game, jobSiteScene(1));
    EXPECT_TRUE(showsButton(game, "but_2.png"));
    EXPECT_FALSE(showsButton(game, "but_3.png"));
    EXPECT_EQ(game.app().settings.loadNumber("scn_level1_1_highscore"), total);

    game.press("Bback_off.png");
    game.press("icon-of.png");
    const std::string row = "Safe Harbor\t" + std::to_string(total) + '\n';
    EXPECT_THAT(game.game.engine.alerts.current(), Pointee(Field(&Alert::message, HasSubstr(row))));
}

}  // namespace
}  // namespace gullywump
