/*
 * Plays small made-up levels through a whole game: each test opens a level, grows coral or steps
 * frames, then reads back the HUD, the texts, the console or the stored settings. Progress, the
 * clock and the score page are checked against exact frame counts, so a frame added early in a
 * test shifts the numbers expected after it. The test of stored wins also reads the settings file
 * from outside the game, to see what has truly been committed.
 */
#include "app/scene_names.h"
#include "tests/support/outsider.h"
#include "tests/support/shortcuts.h"

namespace gullywump {
namespace {

using namespace shortcuts;
using namespace testing;

TEST(LevelScene, FindsTheHeroOnItsFirstTickAndPlaysOnWhenTimeIsUp) {
    TestGame game;
    LevelScene& level = game.openLevel({-800, 0});
    EXPECT_TRUE(game.app().lockAndKey.isUnlocked(level.ID));
    const auto timeLeft = [&] { return level.hud().JobTimerFrame->scale().x; };

    game.frames(1);
    EXPECT_THAT(game.hero().screenPosition(), IsNear(Vec2{220, 130}, 0.01));
    EXPECT_TRUE(game.hero().isVisible);
    EXPECT_EQ(timeLeft(), 1);
    // The bar is full after the first tick and loses a quarter in 750 more, so at that rate it is
    // empty after 3000. The next 2300 frames run past that point, where the bar stops at 0.001
    // instead of reaching 0 or turning negative.
    game.frames(750);
    EXPECT_EQ(timeLeft(), 0.75);
    game.frames(2300);
    EXPECT_FLOAT_EQ(timeLeft(), 0.001F);

    winLevel(game);
    EXPECT_EQ(scoreRow(game, "Time Bonus:"), 0);
}

TEST(LevelScene, CountsPlacedAndGrownCoralButNotTheDead) {
    TestGame game;
    LevelScene& level = game.openLevel({}, R"({ make = "newCoral", ID = "old", x = 500, y = 300 },
                                              { make = "newCoral", x = 700, y = 300 })");
    game.frames(1);
    EXPECT_EQ(level.hud().jobTarget, 0);
    // The two corals placed by the level and these two make 4 of a goal of 10, hence 0.4.
    growReef(game, 2);
    EXPECT_FLOAT_EQ(level.hud().jobTarget, 0.4F);

    // The actor outlives its death as another type, so the loop ends on the change of type and the
    // reference can still anchor a coral below.
    auto& old = static_cast<Coral&>(game.byID("old"));
    while (old.actorType == ActorType::coralHead) old.kill();
    // With the old head dead 3 corals count, and these 6 make 9, one short. The next one completes
    // the job as the tenth, though it hangs on the dead head.
    growReef(game, 6);
    EXPECT_FALSE(level.jobComplete);
    newCoral(game.screen(), {.at = {500, 250}, .attachedTo = old});
    EXPECT_TRUE(level.jobComplete);
}

TEST(LevelScene, PlaysOnThroughTheCompletionDelayThenStopsForGood) {
    TestGame game;
    LevelScene& level = game.openLevel({}, "", "completionDelay = 7000\n");
    growReef(game, 10, {900, 300});
    game.frames(10);
    EXPECT_TRUE(game.isSounding("endmusic.mp3"));
    growReef(game, 2, {900, 100});
    // The delay of 7000 lasts 210 frames: 10 and 199 have passed here with the game still running,
    // and the single frame below is the one that stops it.
    game.frames(199);
    EXPECT_FALSE(game.screen().paused);
    EXPECT_FALSE(game.app().lockAndKey.isUnlocked("scn_level1_3"));

    game.frames(1);
    EXPECT_TRUE(game.screen().paused);
    EXPECT_TRUE(game.app().lockAndKey.isUnlocked("scn_level1_3"));

    const Vec2 frozenAt = game.hero().position();
    awaitScore(game);
    game.press("GUI_pause_off.png");
    EXPECT_FALSE(showsButton(game, "Bresume_off.png"));
    EXPECT_EQ(game.hero().position(), frozenAt);
    // The tick that stops the level is not counted, so 210 frames leave 209.
    EXPECT_EQ(level.timeCounter, 209);
    EXPECT_THAT(game.texts(), IsSupersetOf({"Test Tank"}));
    EXPECT_EQ(std::ranges::count(game.texts(), "Total:"), 1);
    EXPECT_EQ(scoreRow(game, "Score:"), 1000);
    EXPECT_EQ(scoreRow(game, "Time Bonus:"), 930);
    EXPECT_EQ(scoreRow(game, "Coral Height Bonus:"), 520);
    EXPECT_EQ(scoreRow(game, "Safety Bonus:"), 600);
    EXPECT_EQ(scoreRow(game, "Total:"), 3050);
}

/// How many write transactions the store has committed: its header counts them.
unsigned commitsIn(const Path& store) {
    const auto bytes = readFile(store);
    // An absent file, or one too short to hold the whole counter, counts as no commits.
    if (!bytes || bytes->size() < 28) return 0;
    unsigned count = 0;
    // SQLite keeps this counter big-endian in bytes 24 to 27, so 0, 0, 1, 2 gives 258. Without the
    // cast, a byte above 127 could be sign-extended and spoil the higher bits.
    for (int i = 24; i < 28; ++i) count = count << 8U | static_cast<unsigned char>((*bytes)[i]);
    return count;
}

TEST(LevelScene, KeepsAWinInOneWriteWhetherThePageOpensOrThePlayerLeaves) {
    for (const bool leaves : {false, true}) {
        SCOPED_TRACE(leaves ? "leaves" : "waits");
        // Declared before the game, so that the folder is removed only after the game has been
        // destroyed.
        const TemporaryFolder documents;
        const Path store = documents.path() / "settings.db";
        TestGame game({.documents = documents.path()});
        LevelScene& level = game.openLevel({});
        growReef(game, 10);
        const unsigned before = commitsIn(store);
        if (leaves) {
            level.restartLevel();
        } else {
            game.frames(completionFrames);
            EXPECT_THAT(game.texts(), Contains("Total:"));
        }
        // Exactly one more commit means the high score and the unlocked level were written
        // together, so no crash can keep one without the other.
        EXPECT_EQ(commitsIn(store), before + 1);
        EXPECT_THAT(Outsider(store).run("SELECT name FROM tb_settings WHERE name IN "
                                        "('SCN_LEVEL1_2_HIGHSCORE', 'SCN_LEVEL1_3') AND "
                                        "coalesce(value_string, value_number) > 0 ORDER BY name"),
                    ElementsAre("SCN_LEVEL1_2_HIGHSCORE", "SCN_LEVEL1_3"));
    }
}

TEST(LevelScene, BodiesFlungToNoFinitePlaceEndTheLevelWithAMessageAndNotTheGame) {
    TestGame game;
    LevelScene& level = game.openLevel({}, R"({ make = "newStarfish", ID = "star", x = 300, y = 0 },
  { make = "newLog", ID = "post", ptype = "static", x = 500, y = 0 },)");
    // Pinned far beyond where any level file may pin it.
    level.gameScreen->physics.newPivot(game.byID("post"), game.byID("star"), {-3e38F, 0});

    // The pivot's place is finite but close to the largest float, about 3.4e38, so sums with it
    // soon overflow. The limit of 60 frames turns a level that never ends into a failure instead
    // of a hang.
    ASSERT_TRUE(game.runUntil([&] { return game.sceneName() != level.ID; }, 60));
    game.frames(loadingFrames);
    EXPECT_EQ(game.sceneName(), homeScene);
    EXPECT_THAT(game.console.str(), HasSubstr(": a body has been flung out of the world"));
}

}  // namespace
}  // namespace gullywump
