/*
 * Drives the menu pages from outside: each test opens a page by its scene name, taps or presses
 * what stands on it, and checks the current scene, the pictures and texts on show, or the sounds
 * that can be heard. While a level or the practice pool is loading the scene name is nullopt, and
 * frames(loadingFrames) carries the game past that. Tests about kept settings run two games in
 * turn over one temporary folder, so the second learns of the first only through the files it left
 * there.
 */
#include "app/scene_names.h"
#include "tests/support/outsider.h"
#include "tests/support/shortcuts.h"

namespace gullywump {
namespace {

using namespace shortcuts;
using namespace testing;

/// Taps the bubble to the left of a label.
void pressBubble(TestGame& game, const std::string& label) {
    // Only the scene's direct children are searched, and the first text that matches the label in
    // full wins. The tap lands 20 units to its left, so a label at x 120 is pressed at x 100.
    for (const Node* node : game.app().director.currentScene()->children()) {
        const auto* text = dynamic_cast<const Text*>(node);
        if (text != nullptr && text->text() == label)
            return game.tap(text->position() - Vec2{20, 0});
    }
    // FAIL leaves only this helper, which must return void for it; the calling test carries on and
    // may report more failures after this one.
    FAIL() << "no label reads " << label;
}

std::vector<std::string> pictures(const std::vector<ButtonOnShow>& buttons) {
    // The view merely refers to the buttons, so the names are copied into a vector that outlives a
    // temporary passed in.
    const auto names = buttons | std::views::transform(&ButtonOnShow::picture);
    return {names.begin(), names.end()};
}

TEST(HomePage, SlidesItsButtonsInOneAfterTheOther) {
    TestGame game;
    game.scene(homeScene);
    // The pairs are the heights of the two buttons after 0, 15 and 30 frames. Both start at 400;
    // by frame 15 the first has reached 230 while the second has not moved, and by frame 30 the
    // second has reached 290.
    for (const auto& [play, options] : {std::pair{400, 400}, {230, 400}, {230, 290}}) {
        EXPECT_EQ(game.buttons()[0].at.y, play);
        EXPECT_EQ(game.buttons()[1].at.y, options);
        game.frames(15);
    }
    game.press("Boptions_off.png");
    EXPECT_EQ(game.sceneName(), optionsScene);
}

TEST(HomePage, HasNoGameCenterOnAndroid) {
    // Linux is the control: the same page must show the icon there, so a picture that had merely
    // been renamed would not pass for one left out on Android.
    for (const std::string platform : {"Linux", "Android"}) {
        TestGame game({.platform = platform});
        game.scene(homeScene);
        EXPECT_EQ(showsButton(game, "icon-gc.png"), platform != "Android");
    }
}

TEST(HomePage, OpensTheLeaderboardsForATouchThatEndsOnTheirButton) {
    TestGame game;
    // The page is not opened by hand here: the game has 300 frames to arrive at it from its
    // launch.
    ASSERT_TRUE(game.runUntil([&] { return game.sceneName() == homeScene; }, 300));
    const auto buttons = game.buttons();
    const Vec2 icon = std::ranges::find(buttons, "icon-of.png", &ButtonOnShow::picture)->at;
    const Vec2 elsewhere{100, 150};

    // Where the touch ends decides. Sliding off the icon opens nothing, which is checked before
    // the second touch so that the alert found afterwards can only come from sliding onto it.
    game.touch(Phase::began, icon);
    game.touch(Phase::ended, elsewhere);
    EXPECT_EQ(game.game.engine.alerts.current(), nullptr);
    game.touch(Phase::began, elsewhere);
    game.touch(Phase::ended, icon);
    EXPECT_THAT(game.game.engine.alerts.current(), Pointee(Field(&Alert::title, "Leaderboards")));
}

TEST(OptionsPage, EachSwitchIsKeptAndHeeded) {
    // Declared ahead of both games, the folder is destroyed after them. The inner block ends the
    // first game before the second starts.
    const TemporaryFolder documents;
    {
        TestGame game({.documents = documents.path()});
        game.scene(optionsScene);
        pressBubble(game, "Turn Off Music");
        EXPECT_THAT(game.texts(), IsSupersetOf({"Turn On Music", "Turn Off Voice"}));
        pressBubble(game, "Turn Off Voice");
    }
    TestGame game({.documents = documents.path()});
    // Each call opens a level afresh, has the hero speak and runs one frame, so the answer shows
    // what the switches let through at that moment.
    const auto hearLevel = [&] {
        game.openLevel({});
        game.hero().voice.saySomething("yeahbuddy.wav");
        game.frames(1);
        return game.game.engine.audio.audible();
    };
    // Silence proves that both switches outlived the first game. They are then turned on one at a
    // time, so the music has to return without the voice before both are heard.
    EXPECT_THAT(hearLevel(), IsEmpty());

    game.scene(optionsScene);
    pressBubble(game, "Turn On Music");
    EXPECT_THAT(hearLevel(), ElementsAre("loopingmusic.mp3"));
    game.scene(optionsScene);
    pressBubble(game, "Turn On Voice");
    EXPECT_THAT(hearLevel(), ElementsAre("loopingmusic.mp3", "yeahbuddy.wav"));
}

TEST(OptionsPage, ASwitchReadsTrueAfterALaunchThatFoundTheSavesLocked) {
    const TemporaryFolder documents;
    {
        TestGame game({.documents = documents.path()});
        game.scene(optionsScene);
        pressBubble(game, "Turn Off Music");
    }
    Outsider other(documents.path() / "settings.db");
    // The second connection holds the exclusive lock just while the game launches, so the launch
    // cannot read the settings; ROLLBACK frees the file without changing it.
    other.run("BEGIN EXCLUSIVE");
    TestGame game({.documents = documents.path()});
    other.run("ROLLBACK");
    game.scene(jobSiteScene(1));  // Its save reads the file at last.
    game.openLevel({});
    game.frames(1);
    // The kept choice must be back in force before the label is worth checking: the page offers to
    // turn the music on only if it knows that it is off.
    ASSERT_FALSE(game.isSounding("loopingmusic.mp3"));
    game.scene(optionsScene);
    EXPECT_THAT(game.texts(), Contains("Turn On Music"));
}

TEST(OptionsPage, LeadsToThePracticePoolAndBackAndToTheCredits) {
    TestGame game;
    // Opening job site 3 stores it under resumeKey. The last check expects it there still, so
    // neither the options, the pool nor the credits may overwrite it.
    game.scene(jobSiteScene(3));
    game.scene(optionsScene);
    pressBubble(game, "Practice Pool");
    EXPECT_EQ(game.sceneName(), std::nullopt);
    game.frames(loadingFrames);
    EXPECT_EQ(game.sceneName(), practicePoolScene);
    game.press("GUI_pause_off.png");
    game.press("Bquit_off.png");
    game.frames(loadingFrames);

    // This also proves that quitting the pool led back to the options page, since the press fails
    // unless the current scene has a label reading Credits.
    pressBubble(game, "Credits");
    EXPECT_THAT(pictures(game.buttons()), ElementsAre("Bfenwarble.png", "Vedadore.png", _));
    EXPECT_EQ(game.app().settings.loadVar(resumeKey), Settings::Value(jobSiteScene(3)));
}

Vec2 placeOf(const TestGame& game, const std::string& picture) {
    const auto buttons = game.buttons();
    const auto found = std::ranges::find(buttons, picture, &ButtonOnShow::picture);
    // {-1, -1} stands for a picture that no button shows.
    return found != buttons.end() ? found->at : Vec2{-1, -1};
}

TEST(JobSitePage, TheArrowsLeafThroughAllEightAndBackHome) {
    TestGame game;
    game.scene(jobSiteScene(1));
    const Vec2 backPlace = placeOf(game, "Bback_off.png");
    for (int site = 2; site <= jobSiteCount; ++site) {
        game.frames(40);
        game.press("but_next.png");
        ASSERT_EQ(game.sceneName(), jobSiteScene(site));
        EXPECT_EQ(game.app().settings.loadVar(resumeKey), Settings::Value(jobSiteScene(site)));
        // A tolerance of 0 asks for the very same place on each page, so a finger resting over
        // Back need not move.
        EXPECT_THAT(placeOf(game, "Bback_off.png"), IsNear(backPlace, 0)) << "on page " << site;
    }
    EXPECT_THAT(game.texts(), Contains("Atlantis"));
    // ElementsAre takes the list as complete, so the last page must have no arrow leading on.
    EXPECT_THAT(pictures(game.buttons()), ElementsAre("Bback_off.png", "bubble.png"));
    // This takes as many presses as there are pages, because the one on page 1 leads home.
    for (int site = jobSiteCount; site > 0; --site) game.press("Bback_off.png");
    EXPECT_EQ(game.sceneName(), homeScene);
}

TEST(JobSitePage, NothingInTheShowcaseHidesAButtonOrTakesItsTouch) {
    TestGame game;
    for (int site = 1; site <= jobSiteCount; ++site) {
        game.scene(jobSiteScene(site));
        const auto parts = game.app().director.currentScene()->children();
        const auto showcase = std::ranges::find(parts, game.playScene()->gameScreen.get());
        ASSERT_NE(showcase, parts.end());
        // Only the far picture and the title lie behind it.
        for (const Node* part : std::ranges::subrange(parts.begin(), showcase)) {
            // Texts such as the title are no Image, so the cast gives null and they are passed
            // over. An image named Bback_off.png would fail below, as its name does not begin with
            // back_.
            const auto* image = dynamic_cast<const Image*>(part);
            if (image == nullptr) continue;
            EXPECT_TRUE(image->picture().name.starts_with("back_"))
                << image->picture().name << " is behind the showcase on page " << site;
        }
    }

    game.scene(jobSiteScene(1));
    game.frames(30);
    // The hero is put right on top of the button, and the press must still reach the button and
    // not him.
    teleportHero(game, placeOf(game, "Bback_off.png"));
    game.press("Bback_off.png");
    EXPECT_EQ(game.sceneName(), homeScene);
}

TEST(JobSitePage, OnlyAnUnlockedCellStartsItsLevel) {
    TestGame game;
    // Just this one level is unlocked by hand. The tap at x 130 must leave the page standing,
    // while the one 70 units to its right starts the level.
    game.app().lockAndKey.unlock("scn_level3_6");
    game.scene(jobSiteScene(3));
    game.tap({130, 210});
    EXPECT_EQ(game.sceneName(), jobSiteScene(3));
    game.tap({200, 210});
    EXPECT_EQ(game.sceneName(), std::nullopt);
    game.frames(loadingFrames);
    EXPECT_EQ(game.sceneName(), "scn_level3_6");
}

TEST(Menus, EachGoesByTheNameItWasBuiltUnder) {
    TestGame game;
    // Going by the registered names brings a newly added menu under this test without a change
    // here.
    for (const std::string& menu : game.game.scenes.menuNames()) {
        game.scene(menu);
        EXPECT_EQ(game.app().director.currentScene()->ID, menu);
    }
}

TEST(Menus, TheMainMenuBubbleLeadsHomeFromEveryOneAndNoneLeavesTheSoundPaused) {
    TestGame game;
    for (const std::string& menu : game.game.scenes.menuNames()) {
        // Home is where the bubble leads, so it is not asked for one itself.
        if (menu == homeScene) continue;
        game.scene(menu);
        game.frames(1);
        EXPECT_FALSE(game.isSounding("loopingmusic.mp3")) << menu;
        pressBubble(game, "Main Menu");
        ASSERT_EQ(game.sceneName(), homeScene) << menu;
        // A ding is played after the return because a sound engine still paused by the menu would
        // show itself only by leaving it unheard.
        game.game.engine.audio.play(game.app().dingSound);
        game.frames(1);
        EXPECT_TRUE(game.isSounding("ding.wav")) << menu;
    }
}

}  // namespace
}  // namespace gullywump
