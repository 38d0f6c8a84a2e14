#include "engine/display/snapshot.h"
#include "play/actors/plankton.h"
#include "tests/support/shortcuts.h"

namespace gullywump {
namespace {

using namespace shortcuts;
using namespace testing;

TEST(PausePage, HoldsTheClockTheWorldAndTheSoundUntilResumed) {
    TestGame game;
    LevelScene& level = game.openLevel({});
    game.frames(10);
    game.press("GUI_pause_off.png");
    game.press("GUI_pause_off.png");
    const Vec2 pausedAt = game.hero().position();
    game.tap({450, 200});
    game.frames(50);
    EXPECT_EQ(level.timeCounter, 10);
    EXPECT_EQ(game.hero().position(), pausedAt);
    EXPECT_FALSE(game.isSounding("loopingmusic.mp3"));

    game.press("Bresume_off.png");
    game.frames(5);
    EXPECT_FALSE(showsButton(game, "Bresume_off.png"));
    EXPECT_EQ(level.timeCounter, 15);
    EXPECT_THAT(game.hero().position(), AllOf(Ne(pausedAt), IsNear(pausedAt, 30)));
    EXPECT_TRUE(game.isSounding("loopingmusic.mp3"));
}

TEST(PausePage, PlanktonFlickeringOutOfSightLeavesItsPictureStill) {
    // Just past the screen's edge, a plankton is near enough to be shown, and flickers on through
    // the pause.
    for (const auto& [at, isSeen] : {std::pair{Vec2{500, 160}, false}, {Vec2{470, 160}, true}}) {
        SCOPED_TRACE(isSeen ? "in sight" : "out of sight");
        TestGame game;
        game.openLevel({});
        game.frames(loadingFrames);
        newPlankton(game.screen(), game.screen().toScreen().undo(at));
        game.frames(1);
        game.press("GUI_pause_off.png");
        game.frames(90);  // For the hero's last bubbles to rise and go.

        Snapshot window(960, 640, true);
        window.renderer().drawStage(game.game.engine.stage, 1);
        int drawn = 0;
        for (int frame = 0; frame < 10; ++frame) {
            game.frames(1);
            for (const float blend : {0.5F, 1.0F})
                drawn += window.renderer().drawStage(game.game.engine.stage, blend) ? 1 : 0;
        }
        EXPECT_EQ(drawn, isSeen ? 10 : 0);
    }
}

/// Meets the goal of a level of its own, scn_level1_2, and pauses at once.
void pauseOnTheGoal(TestGame& game) {
    game.frames(150);  // The leaderboards start after the splash screen.
    game.openLevel({});
    growReef(game, 10);
    game.press("GUI_pause_off.png");
}

TEST(PausePage, LeavingDuringTheCompletionDelayKeepsTheJob) {
    int waitedTotal = 0;  // What the score page shows to a player who waits.
    {
        TestGame game;
        pauseOnTheGoal(game);
        awaitScore(game);
        waitedTotal = scoreRow(game, "Total:");
    }
    for (const auto& [button, scene] : {std::pair{"Brestart_off.png", "scn_level1_2"},
                                        std::pair{"Bquit_off.png", "scn_jobsite1page"}}) {
        SCOPED_TRACE(button);
        TestGame game;
        pauseOnTheGoal(game);
        game.press(button);
        EXPECT_EQ(game.sceneName(), std::nullopt);

        game.frames(2 * completionFrames);
        EXPECT_EQ(game.sceneName(), scene);
        EXPECT_FALSE(game.screen().paused);
        EXPECT_EQ(game.isSounding("loopingmusic.mp3"), game.level() != nullptr);
        EXPECT_TRUE(game.app().lockAndKey.isUnlocked("scn_level1_3"));
        EXPECT_EQ(game.app().settings.loadNumber("scn_level1_2_highscore"), waitedTotal);
        game.game.leaderboards.showLeaderboards();
        EXPECT_THAT(game.game.engine.alerts.current()->message,
                    HasSubstr("Safe Harbor\t" + std::to_string(waitedTotal) + "\n"));
    }
}

TEST(PausePage, ClosingTheGameDuringTheCompletionDelayKeepsTheJob) {
    const TemporaryFolder documents;
    {
        TestGame game({.documents = documents.path()});
        pauseOnTheGoal(game);
    }
    TestGame next({.documents = documents.path()});
    EXPECT_TRUE(next.app().lockAndKey.isUnlocked("scn_level1_3"));
    EXPECT_GT(next.app().settings.loadNumber("scn_level1_2_highscore").value_or(0), 0);
}

TEST(PausePage, MakesWayForTheScorePage) {
    TestGame game;
    game.openLevel({});
    growReef(game, 10);
    game.press("GUI_pause_off.png");
    game.frames(completionFrames + 1);
    EXPECT_FALSE(showsButton(game, "Bresume_off.png"));
    EXPECT_TRUE(game.screen().paused);
    EXPECT_TRUE(game.isSounding("endmusic.mp3"));

    awaitScore(game);
    EXPECT_EQ(game.app().settings.loadNumber("scn_level1_2_highscore"), scoreRow(game, "Total:"));
}

}  // namespace
}  // namespace gullywump
