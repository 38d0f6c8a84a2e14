/*
 * Starts whole games and checks what they make of the stored settings, the platform and the
 * configuration, from the splash screen to the home page. Tests that need a past share one
 * documents folder between games, and those that need another configuration build a data folder of
 * their own. Time passes only through frames, so a test has to run the splash and loading frames
 * before it looks for what comes after them.
 */
#include "engine/display/shapes.h"
#include "engine/display/snapshot.h"
#include "tests/app/custom_build.h"

namespace gullywump {
namespace {

using testing::HasSubstr;
using Value = Settings::Value;

struct StartUp : testing::Test {
    // The Settings object lives only for this statement, so the value is stored and the object
    // gone before a game opens the same folder.
    void store(const std::string& key, const Value& value) {
        Settings(documents.path() / "settings.db", std::cerr, holdsProgress).saveVar(key, value);
    }

    const TemporaryFolder documents;
    // Has to follow documents, whose path it reads while being initialised.
    const DriverOptions saved{.documents = documents.path()};
};

TEST_F(StartUp, ShowsTheSplashForFiveSecondsLoadsForTwoAndComesHome) {
    TestGame game;
    // At 30 frames a second the 150 frames are the five seconds and the 60 the two. Each step
    // stops one frame short first, so a change that came early would be noticed too. During
    // loading there is no scene to name.
    game.frames(splashFrames - 1);
    EXPECT_EQ(game.sceneName(), "Splash Screen");
    game.frames(1);
    EXPECT_EQ(game.sceneName(), std::nullopt);
    game.frames(loadingFrames - 1);
    EXPECT_EQ(game.sceneName(), std::nullopt);
    game.frames(1);
    EXPECT_EQ(game.sceneName(), "scn_homepage");
    EXPECT_EQ(game.console.str(), "");
}

TEST_F(StartUp, ResumesAStoredScreenOnlyIfItIsOneThatCanBeResumed) {
    // A ninth job site, a level and a value that is not a text all lead home, and without a word
    // on the console.
    const std::pair<Value, const char*> cases[] = {
        {"scn_jobsite1page", "scn_jobsite1page"}, {"scn_jobsite8page", "scn_jobsite8page"},
        {"scn_gameComplete", "scn_gameComplete"}, {"scn_jobsite9page", "scn_homepage"},
        {"scn_level8_8", "scn_homepage"},         {3.0, "scn_homepage"},
    };
    for (const auto& [stored, opened] : cases) {
        store("lastLoadedScreen", stored);
        TestGame game(saved);
        game.frames(splashFrames + loadingFrames);
        EXPECT_EQ(game.sceneName(), opened);
        EXPECT_EQ(game.console.str(), "");
    }
}

TEST_F(StartUp, OnlyTheFirstLevelIsOpenUntilOthersAreUnlockedForGood) {
    TestGame first(saved);
    EXPECT_TRUE(first.app().lockAndKey.isUnlocked("scn_level1_1"));
    EXPECT_EQ(first.app().settings.loadVar("scn_level1_1"), Value(0.0));
    EXPECT_FALSE(first.app().lockAndKey.isUnlocked("scn_level1_2"));
    // Both games use the same folder and this one is still running when the second starts, so
    // unlock has to store its change at once.
    first.app().lockAndKey.unlock("scn_level1_2");

    TestGame second(saved);  // The first never gets to shut down.
    EXPECT_TRUE(second.app().lockAndKey.isUnlocked("scn_level1_2"));
    EXPECT_FALSE(second.app().lockAndKey.isUnlocked("scn_level1_3"));
}

TEST_F(StartUp, AnOptionIsOnUnlessSomethingOtherThanOneIsStored) {
    // Only the number 1 means on: 2 is off, and so is the text "1". The last check shows that
    // starting the game does not rewrite the odd value.
    for (const Value& off : {Value(0.0), Value(2.0), Value("1")}) {
        store("playMusicOption", off);
        TestGame game(saved);
        EXPECT_FALSE(game.app().playMusicOption);
        EXPECT_TRUE(game.app().playVoicesOption);
        EXPECT_EQ(game.app().settings.loadVar("playMusicOption"), off);
    }
}

TEST_F(StartUp, AndroidHasItsOwnFontAndStoreLink) {
    const CustomBuild build("links = { androidStore = 'android-store', iosStore = 'ios-store' }");
    const std::tuple<const char*, const char*, const char*> platforms[] = {
        {"Android", "mypussycat", "android-store"}, {"Linux", "PussycatSnickers", "ios-store"}};
    for (const auto& [platform, font, link] : platforms) {
        // A counter of 3 makes this the fourth launch, so the prompt is due and its first button
        // opens the store link. It is written again for each platform because the answer changes
        // it.
        ASSERT_TRUE(replaceFile(documents.path() / "crossRate.txt", "3"));
        TestGame game(
            {.documents = documents.path(), .platform = platform, .dataFolder = build.path()});
        game.frames(splashFrames);
        EXPECT_EQ(game.app().titlefont, font);
        ASSERT_NE(game.game.engine.alerts.current(), nullptr);
        game.game.engine.alerts.click(0);
        EXPECT_THAT(game.openedUrls, testing::ElementsAre(link));
        EXPECT_NO_THROW(game.openLevel({0, 0})) << "the font must be one that exists";
    }
}

TEST_F(StartUp, StartsTheLeaderboardsOnlyWithBothKeyAndSecret) {
    const std::pair<std::string, bool> accounts[] = {
        {"productKey = 'k', productSecret = 's'", true},
        {"productKey = 'k'", false},
        {"productSecret = 's'", false}};
    for (const auto& [account, starts] : accounts) {
        const CustomBuild build("leaderboards = { " + account + " }");
        TestGame game({.dataFolder = build.path()});
        game.frames(splashFrames);
        // An alert stands for a list of boards here. With half an account nothing is raised.
        game.app().services.leaderboards.showLeaderboards();
        EXPECT_EQ(game.game.engine.alerts.current() != nullptr, starts) << account;
    }
}

TEST_F(StartUp, TheDefaultBuildListsEightBoardsAndShowsNoAdverts) {
    TestGame game;
    game.frames(splashFrames);
    game.openLevel({0, 0});
    EXPECT_THAT(game.texts(), testing::Not(testing::Contains(HasSubstr("coral reefs"))));

    game.app().services.leaderboards.showLeaderboards();
    ASSERT_NE(game.game.engine.alerts.current(), nullptr);
    // The message has one tab for each board, so counting tabs counts boards.
    EXPECT_EQ(std::ranges::count(game.game.engine.alerts.current()->message, '\t'), 8);
}

TEST_F(StartUp, AFaultyConfigurationIsRefusedWithItsLineAndReason) {
    // The whole list stands on the second line of the text, which is why its fault is reported
    // there. Nine entries are one more than the job sites allow.
    std::string nineBoards = "[leaderboards]\nboards = [";
    for (int id = 1; id <= 9; ++id)
        nineBoards += "{ id = " + std::to_string(id) + ", name = 'x' },";
    const std::pair<std::string, const char*> faults[] = {
        {"[links]\niosStroe = ''", "configuration.toml:2: 'iosStroe' is not known here"},
        {"[adverts]\n\nappId = 5", "configuration.toml:3: 'appId' must be a text"},
        {"[leaderboards]\nboards = [{ name = 'x' }]", "configuration.toml:2: 'id' is missing"},
        {"links = 1", "configuration.toml:1: 'links' must be a table"},
        {"\n[links", "configuration.toml:2: "},
        {nineBoards + "]", "configuration.toml:2: 'boards' holds 9 boards, but there are 8 job"},
    };
    for (const auto& [text, complaint] : faults) {
        const CustomBuild build(text);
        EXPECT_THAT([&] { TestGame game({.dataFolder = build.path()}); },
                    testing::ThrowsMessage<DataError>(HasSubstr(complaint)));
    }
}

TEST_F(StartUp, BlackBarsHideWhatAScenePaintsOutsideTheScreenButForTwoSideStrips) {
    TestGame game;
    // White reaches 400 beyond each edge of the screen, so a black pixel in the pictures below is
    // the work of a bar.
    newRectangle(*game.app().director.currentScene(), screenArea.grownBy(400), {.fill = white});

    // The width is the screen's 480 with 200 on either side, so x on the stage is pixel 200 + x.
    // Strips of ten stay visible: -13 is black and -8 white, 487 white and 492 black. Starting at
    // -198 keeps the samples off the edges themselves.
    Snapshot wide(880, 320);
    wide.renderer().drawStage(game.game.engine.stage, 1);
    for (int x = -198; x < 680; x += 5) {
        EXPECT_EQ(wide.pixel(200 + x, 100).red, x > -10 && x < 490 ? 255 : 0) << "x = " << x;
    }
    // Here the spare 400 lie above and below, where no strip is left open: -3 is black and 2
    // white, 317 white and 322 black.
    Snapshot tall(480, 720);
    tall.renderer().drawStage(game.game.engine.stage, 1);
    for (int y = -198; y < 520; y += 5) {
        EXPECT_EQ(tall.pixel(100, 200 + y).red, y > 0 && y < 320 ? 255 : 0) << "y = " << y;
    }
}

}  // namespace
}  // namespace gullywump
