/*
 * Checks what a pause stops, and what becomes of a win when the player pauses, leaves or closes
 * the game before the score page has opened. The later tests share one scenario, in which a
 * sculpture goes on growing coral after the goal is met. One game first waits for the page and
 * notes its total, then fresh games replay the same steps, interrupt the delay and must store that
 * same total. This works only while equal steps give equal results, so a change to the shared
 * steps has to reach both sides.
 */
#include "engine/display/snapshot.h"
#include "play/actors/plankton.h"
#include "sites/site8/coral_sculpture.h"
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
    // A second press while paused must neither resume the game nor open a second page: one press
    // on the resume button below has to be enough.
    game.press("GUI_pause_off.png");
    const Vec2 pausedAt = game.hero().position();
    // A tap in the world during the pause must not move the hero.
    game.tap({450, 200});
    game.frames(50);
    EXPECT_EQ(level.timeCounter, 10);
    EXPECT_EQ(game.hero().position(), pausedAt);
    EXPECT_FALSE(game.isSounding("loopingmusic.mp3"));

    game.press("Bresume_off.png");
    game.frames(5);
    EXPECT_FALSE(showsButton(game, "Bresume_off.png"));
    // 10 ticks before the pause and 5 after it make 15; the 50 paused frames are not made up for.
    // The hero's short move below shows the same.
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
        // The place is given on the screen, and undoing the screen's transform turns it into the
        // world position that an actor needs.
        newPlankton(game.screen(), game.screen().toScreen().undo(at));
        game.frames(1);
        game.press("GUI_pause_off.png");
        game.frames(90);  // For the hero's last bubbles to rise and go.

        Snapshot window(960, 640, true);
        // This first drawing is not counted. It gives the later calls a picture to compare with,
        // as they report whether anything had to be painted anew.
        window.renderer().drawStage(game.game.engine.stage, 1);
        int drawn = 0;
        for (int frame = 0; frame < 10; ++frame) {
            game.frames(1);
            for (const float blend : {0.5F, 1.0F})
                drawn += window.renderer().drawStage(game.game.engine.stage, blend) ? 1 : 0;
        }
        // There are 20 calls, two for each of 10 frames. A visible plankton changes the picture
        // once a frame, so half of them paint; one out of sight must cause no painting at all.
        EXPECT_EQ(drawn, isSeen ? 10 : 0);
    }
}

/// Atlantis 1, sown so that its sculpture meets the goal while it blooms, and blooms on through
/// the completion delay.
LevelScene& meetTheGoalInBloom(TestGame& game) {
    game.frames(150);  // The leaderboards start after the splash screen.
    game.scene("scn_level8_1");
    clearAway(game, {ActorType::coralHead, ActorType::seed, ActorType::starfish, ActorType::zombie,
                     ActorType::crab});
    for (int i = 0; i < 20; ++i) newCoral(game.screen(), {.at = {1150, -190}});
    game.frames(1);
    // The cast is unchecked and relies on the level's first geo actor being its sculpture.
    const auto& sculpture = static_cast<CoralSculpture&>(*game.all(ActorType::geo).at(0));
    teleportHero(game, sculpture.position());
    for (const auto& sensor : sculpture.sensors) newSeed(game.screen(), {sensor.body.position()});
    LevelScene& level = *game.level();
    // An ASSERT cannot be used in a function that returns a value, so a goal not met is only
    // recorded here and the caller carries on.
    EXPECT_TRUE(game.runUntil([&] { return level.jobComplete; }, 300));
    return level;
}

struct Waited {
    int total;    ///< What the score page shows to a player who waits for it.
    int bloomed;  ///< Coral heads that grow in the delay.
};

Waited waitForThePage() {
    TestGame game;
    meetTheGoalInBloom(game);
    const int corals = game.screen().count(ActorType::coralHead);
    awaitScore(game);
    // The count was taken when the goal was met, so the difference is the coral that grew during
    // the delay alone.
    return {scoreRow(game, "Total:"), game.screen().count(ActorType::coralHead) - corals};
}

TEST(PausePage, LeavingDuringTheCompletionDelayKeepsWhatThePageWouldShow) {
    const Waited waited = waitForThePage();
    // Without coral growing in the delay, a score taken at the moment of the goal would equal the
    // page's, and the comparisons below would prove nothing.
    ASSERT_GT(waited.bloomed, 10);

    const struct {
        const char* way;
        bool pauses;
        std::function<void(TestGame&)> leave;
        const char* scene;
    } ways[] = {
        {"restarts from the pause page", true,
         [](TestGame& game) { game.press("Brestart_off.png"); }, "scn_level8_1"},
        {"quits from the pause page", true, [](TestGame& game) { game.press("Bquit_off.png"); },
         "scn_jobsite8page"},
        {"has a tool change the scene", false, [](TestGame& game) { game.scene("scn_homepage"); },
         "scn_homepage"},
    };
    for (const auto& [way, pauses, leave, scene] : ways) {
        SCOPED_TRACE(way);
        TestGame game;
        meetTheGoalInBloom(game);
        game.frames(20);
        if (pauses) {
            game.press("GUI_pause_off.png");
            // Long enough for the page to have come, had the delay run on during the pause.
            game.frames(completionFrames);
        }
        leave(game);
        EXPECT_THAT(game.game.engine.audio.audible(), IsEmpty()) << "of what plays out";

        // Gives anything left over from the old level time to go off in the new scene, where it
        // could change the scene again, pause it or start the wrong music.
        game.frames(2 * completionFrames);
        EXPECT_EQ(game.sceneName(), scene);
        // Null where the way out leads to a page that is not played, such as the home page.
        if (const PlayScene* next = game.playScene()) {
            EXPECT_FALSE(next->gameScreen->paused);
        }
        EXPECT_EQ(game.isSounding("loopingmusic.mp3"), game.level() != nullptr);
        EXPECT_TRUE(game.app().lockAndKey.isUnlocked("scn_level8_2"));
        EXPECT_EQ(game.app().settings.loadNumber("scn_level8_1_highscore"), waited.total);
        game.game.leaderboards.showLeaderboards();
        // Only one Atlantis level has a score in this fresh game, so the site's sum equals that
        // level's total.
        EXPECT_THAT(game.game.engine.alerts.current()->message,
                    EndsWith("Atlantis\t" + std::to_string(waited.total)));
    }
}

TEST(PausePage, ClosingTheGameDuringTheCompletionDelayKeepsWhatThePageWouldShow) {
    const Waited waited = waitForThePage();
    for (const bool isPaused : {true, false}) {
        SCOPED_TRACE(isPaused ? "paused" : "playing on");
        const TemporaryFolder documents;
        {
            TestGame game({.documents = documents.path()});
            meetTheGoalInBloom(game);
            if (isPaused) game.press("GUI_pause_off.png");
        }
        TestGame next({.documents = documents.path()});
        EXPECT_TRUE(next.app().lockAndKey.isUnlocked("scn_level8_2"));
        EXPECT_EQ(next.app().settings.loadNumber("scn_level8_1_highscore"), waited.total);
    }
}

TEST(PausePage, HoldsBackTheScorePage) {
    const Waited waited = waitForThePage();
    TestGame game;
    meetTheGoalInBloom(game);
    game.frames(40);
    game.press("GUI_pause_off.png");
    // Three times the usual wait, yet the page must stay away; after resuming, the total must be
    // what an unpaused game gets.
    game.frames(3 * completionFrames);
    EXPECT_TRUE(showsButton(game, "Bresume_off.png"));
    EXPECT_THAT(game.texts(), Not(Contains("Total:")));

    game.press("Bresume_off.png");
    awaitScore(game);
    EXPECT_TRUE(game.screen().paused);
    EXPECT_EQ(scoreRow(game, "Total:"), waited.total);
    EXPECT_EQ(game.app().settings.loadNumber("scn_level8_1_highscore"), waited.total);
}

}  // namespace
}  // namespace gullywump
