/*
 * Checks the score page from its sums to what it stores, submits and shows. Most tests build the
 * page directly on an open level with a made-up ScoreSummary, while two win the level by growing
 * coral, so that the page comes by itself. High scores are put into the settings before the page
 * is made, because the page compares its total with them. The store outlives a game when both use
 * one documents folder, which is how closing and another copy's writes are tested.
 */
#include "level/score_page.h"

#include "tests/support/outsider.h"
#include "tests/support/shortcuts.h"

namespace gullywump {
namespace {

using namespace shortcuts;
using namespace testing;

// Belongs to the level that openLevel opens here, so the two must change together.
constexpr const char* highScoreKey = "scn_level1_2_highscore";

ScorePage& showScore(TestGame& game, const ScoreSummary& summary) {
    auto& page = make<ScorePage>(game.openLevel({}), summary);
    awaitScore(game);
    return page;
}

TEST(ScorePage, BonusesRoundHalvesUpAndAreNeverNegative) {
    // A total is t / 3 and h * 2, each rounded, plus tc * 10 and the main score. The last case
    // gives 10 + 100 + 600 + 5 = 715. Halves go up, as h = 0.25 gives 0.5 and so 1, and a negative
    // bonus counts as 0.
    const std::pair<ScoreSummary, int> totals[] = {
        {{.t = 1}, 0},     {{.t = 2}, 1},    {{.t = -300}, 0}, {{.h = 0.2F}, 0},
        {{.h = 0.25F}, 1}, {{.h = -140}, 0}, {{.tc = 7}, 70},  {{"", 30, 50, 60, 5}, 715}};
    for (const auto& [summary, total] : totals) EXPECT_EQ(summary.total(), total);
}

TEST(ScorePage, CountsUpOneRowAtATimeAndOnlyThenOffersItsButtons) {
    TestGame game;
    make<ScorePage>(game.openLevel({}), ScoreSummary{.t = 12, .tc = 1, .mainscore = 100});
    // Steps grow by one each frame: 1, 3, 6, 10. A row may overshoot before it settles, as the
    // time bonus of 12 / 3 = 4 shows 6 first, and the total shows 115 before 100 + 4 + 10 = 114.
    // The total starts from the main score and moves last.
    const int rowsByFrame[][3] = {{1, 0, 100},  {3, 0, 100},  {6, 0, 100},  {4, 0, 100},
                                  {4, 0, 100},  {4, 1, 100},  {4, 3, 100},  {4, 6, 100},
                                  {4, 10, 100}, {4, 10, 100}, {4, 10, 101}, {4, 10, 103},
                                  {4, 10, 106}, {4, 10, 110}, {4, 10, 115}, {4, 10, 114}};
    for (const auto& rows : rowsByFrame) {
        // Checked before each frame, so the page's three buttons may come only with the last one.
        EXPECT_THAT(game.buttons(), SizeIs(1)) << "only the HUD's";
        game.frames(1);
        EXPECT_THAT(rows, ElementsAre(scoreRow(game, "Time Bonus:"),
                                      scoreRow(game, "Safety Bonus:"), scoreRow(game, "Total:")));
    }
    EXPECT_THAT(game.buttons(), SizeIs(4));
}

TEST(ScorePage, OnlyABetterTotalIsANewHighScore) {
    const struct {
        std::optional<std::string> stored;
        std::vector<std::string> notices;
        double kept;
    } cases[] = {
        {{}, {}, 1000},
        {"lots", {}, 1000},
        {"1e300", {}, 1000},
        {"1000", {"Highscore:1000"}, 1000},
        {"1001", {"Highscore:1001"}, 1001},
        {"999", {"Highscore:999", "New HighScore!!", "1000 pts", "Post to Facebook?"}, 1000},
    };
    // Text that is no number, or a number as huge as 1e300, counts as no score: it is replaced
    // without a notice. An equal score is shown but not celebrated, and a better one stays.
    for (const auto& [stored, notices, kept] : cases) {
        SCOPED_TRACE(stored.value_or("nothing"));
        TestGame game;
        if (stored) game.app().settings.saveVar(highScoreKey, *stored);
        showScore(game, {.mainscore = 1000});
        const auto texts = game.texts();
        // Skips the label and the number that follows it, leaving just the notices below the
        // total.
        EXPECT_EQ(std::vector(std::ranges::find(texts, "Total:") + 2, texts.end()), notices);
        EXPECT_EQ(game.app().settings.loadNumber(highScoreKey), kept);
    }
}

TEST(ScorePage, WhatWasNoScoreWhenReadNeverLowersTheScoreAnotherCopyStoredSince) {
    const TemporaryFolder documents;
    Outsider store(documents.path() / "settings.db");
    TestGame game({.documents = documents.path()});
    game.app().settings.saveVar(highScoreKey, "lots");
    LevelScene& level = game.openLevel({});
    // Changes the row behind the running game's back, after the game itself has stored text that
    // is no score. The order matters: the page made next must respect the 5000 in the store, not
    // write its 100 over it.
    store.run("UPDATE tb_settings SET value_string = '5000' WHERE name = 'SCN_LEVEL1_2_HIGHSCORE'");
    make<ScorePage>(level, ScoreSummary{.mainscore = 100});
    EXPECT_THAT(store.run("SELECT value_string FROM tb_settings "
                          "WHERE name = 'SCN_LEVEL1_2_HIGHSCORE'"),
                ElementsAre("5000"));
}

TEST(ScorePage, SubmitsTheSumOfItsOwnJobSiteAndThePoolIsNoPartOfIt) {
    TestGame game;
    for (const auto& [level, score] :
         {std::pair{"1_1", "40"}, {"1_8", "2"}, {"3_1", "500"}, {"3_2", "junk"}, {"3_8", "7"}}) {
        game.app().settings.saveVar(std::string("scn_level") + level + "_highscore", score);
    }
    game.frames(150);  // The leaderboards start after the splash screen.
    // The pool's name begins like those of the first job site, so a sum over that beginning would
    // wrongly give 1042 instead of 40 + 2 = 42.
    for (const char* level : {"scn_level3_5", "scn_level1_test"}) {
        game.scene(level);
        make<ScorePage>(*game.level(), ScoreSummary{.mainscore = 1000});
        awaitScore(game);
    }
    game.game.leaderboards.showLeaderboards();
    // The new 1000 joins 500 and 7, and the junk counts as 0, which makes 1507.
    EXPECT_THAT(game.game.engine.alerts.current()->message,
                HasSubstr("Safe Harbor\t42\nStarfish Beach\t0\nRock Jetty\t1507\n"));
    EXPECT_EQ(game.app().settings.loadNumber("scn_level1_test_highscore"), 1000);
}

TEST(ScorePage, ItsButtonsLeadOnEvenInTheMiddleOfTheCelebration) {
    for (const auto& [button, scene] : {std::pair{"Bjobs_off.png", "scn_jobsite1page"},
                                        {"Breplay_off.png", "scn_level1_2"},
                                        {"but_nextlevel.png", "scn_level1_3"}}) {
        TestGame game;
        // So low that the win is sure to be a new high score and the celebration is running when
        // the button is pressed.
        game.app().settings.saveVar(highScoreKey, "1");
        game.openLevel({});
        growReef(game, 10);
        game.touch(Phase::began, {400, 100});  // Still steering when the page comes.
        ASSERT_TRUE(game.runUntil([&] { return showsButton(game, "Bjobs_off.png"); }, 1000));
        game.press(button);
        game.frames(loadingFrames);
        EXPECT_EQ(game.sceneName(), scene);
        EXPECT_THAT(game.texts(), Not(Contains("Post to Facebook?")));
    }
}

TEST(ScorePage, AGameClosedWhileItCountsUpStillKeepsTheHighScore) {
    const TemporaryFolder documents;
    {
        TestGame game({.documents = documents.path()});
        game.openLevel({});
        growReef(game, 10);
        ASSERT_TRUE(game.runUntil([&] { return std::ranges::count(game.texts(), "Total:"); }, 200));
        game.frames(5);
        // Makes sure the game closes in the middle of the count. If the buttons were already
        // there, the test would no longer show that the score is kept early.
        ASSERT_FALSE(showsButton(game, "but_nextlevel.png"));
    }
    TestGame next({.documents = documents.path()});
    EXPECT_TRUE(next.app().lockAndKey.isUnlocked("scn_level1_3"));
    EXPECT_THAT(next.app().settings.loadNumber(highScoreKey), Optional(Gt(1000)));
}

// Walks the tree depth first and adds a screen box for each text and image; other nodes add none,
// but their children are still visited. Visibility is not looked at, so hidden nodes count too.
// Pairs in a vector keep repeated names apart.
void collectInk(const Node& node, std::vector<std::pair<std::string, Box>>& ink) {
    const Box box = Box::around({}, node.bounds().size());
    if (const auto* text = dynamic_cast<const Text*>(&node)) {
        // A line's box has air above and below the letters.
        const Vec2 centre = text->bounds().centre() - text->position() + text->screenPosition();
        ink.emplace_back(text->text(),
                         Box::around(centre, {box.size().width, box.size().height * 0.65F}));
    } else if (const auto* image = dynamic_cast<const Image*>(&node)) {
        ink.emplace_back(image->picture().name, image->toScreen()(box));
    }
    for (const Node* child : node.children()) collectInk(*child, ink);
}

TEST(ScorePage, NothingIsClippedOrOverlapsWithTheLongestTitleAndFiveDigits) {
    for (const auto& badge : {std::optional<std::string>(), {"badge_crabcake.jpg"}}) {
        TestGame game;
        game.app().settings.saveVar(highScoreKey, "40000");
        std::vector<std::pair<std::string, Box>> ink;
        // The total is 2000 + 1000 + 600 + 40000 = 43600, which has five digits and beats the
        // stored 40000, so the celebration and the share button are on the page as well.
        collectInk(showScore(game, {"Job Site: Crab Cake Reef 8", 6000, 500, 60, 40000, badge}),
                   ink);
        ASSERT_THAT(ink, Contains(Key("icon-facebook.png")));
        for (auto one = ink.begin(); one != ink.end(); ++one) {
            const auto& [name, box] = *one;
            EXPECT_TRUE(screenArea.contains({box.left, box.top}) &&
                        screenArea.contains({box.right, box.bottom}))
                << name;
            // Stops before the current box, so that no box meets itself and each pair is compared
            // once.
            for (auto other = ink.begin(); other != one; ++other) {
                EXPECT_FALSE(box.touches(other->second)) << name << " and " << other->first;
            }
        }
    }
}

}  // namespace
}  // namespace gullywump
