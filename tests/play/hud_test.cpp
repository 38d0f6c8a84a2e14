/*
 * Drives the display through its update calls and through the hero, then reads the text, bar sizes
 * and icons it shows. Score and job progress are animated, so their values are checked frame by
 * frame; the time bar and bubble icons are checked straight after the call.
 */
#include "tests/play/open_sea.h"

namespace gullywump {
namespace {

using namespace testing;

TEST(HeadsUpDisplay, TheScoreCountsUpInGrowingStridesAndTheBarFollowsEvenWhilePaused) {
    OpenSea sea;
    Hud& hud = sea.level()->hud();
    hud.updateJobProgress(1.4F);
    hud.updateScore(100);
    EXPECT_TRUE(sea.isSounding("ding.wav"));
    sea.screen().pauseGame(true);
    // The stride grows by one each frame: 1, then 2 more is 3, then 3 more is 6. The 14th frame
    // overshoots to 105, and the 15th settles on the true total, 100.
    for (const int shown : {1, 3, 6, 10, 15, 21, 28, 36, 45, 55, 66, 78, 91, 105}) {
        sea.frames(1);
        EXPECT_EQ(hud.scoreText->text(), std::to_string(shown));
        EXPECT_NEAR(hud.scoreText->bounds().right, 440, 0.01);
    }
    // The bar has reached 0.28 in 14 frames, or 0.02 a frame. When the count ends it goes to its
    // final value, where the requested 1.4 is capped at 1.
    EXPECT_NEAR(hud.JobProgress->scale().x, 0.28, 0.001);
    sea.frames(1);
    EXPECT_EQ(hud.scoreText->text(), "100");
    EXPECT_EQ(hud.JobProgress->scale().x, 1);
}

TEST(HeadsUpDisplay, ANewTotalRedirectsACountAndALaterCountStartsSlowlyAgain) {
    OpenSea sea;
    Hud& hud = sea.level()->hud();
    hud.updateScore(5);
    sea.frames(2);
    hud.updateScore(20);
    sea.frames(2);
    // The stride carries on across the new total: 1 and 3, then 6 and 10. After the count has
    // finished at 20, the next one begins again with a stride of 1 and shows 21.
    EXPECT_EQ(hud.scoreText->text(), "10");
    sea.frames(10);
    hud.updateScore(120);
    sea.frames(1);
    EXPECT_EQ(hud.scoreText->text(), "21");
}

TEST(HeadsUpDisplay, TheJobBarGrowsRightwardsAndTheTimeBarShrinksRightwards) {
    OpenSea sea;
    Hud& hud = sea.level()->hud();
    hud.updateJobProgress(0.5F);
    hud.updateScore(1);
    sea.frames(3);
    hud.updateTimer(0.25F);
    EXPECT_NEAR(hud.JobProgress->bounds().left, 23, 1);
    EXPECT_NEAR(hud.JobProgress->bounds().right, 150, 1);
    EXPECT_NEAR(hud.JobTimerFrame->bounds().left, 215, 1);
    EXPECT_NEAR(hud.JobTimerFrame->bounds().right, 280, 1);
}

TEST(HeadsUpDisplay, TheHeroKeepsOnlyAsManyShotsAsThereAreIcons) {
    OpenSea sea;
    // Gathering adds up across the rows: 3, then 3 + 9 = 12 cut to 10, then 10 + 1 cut to 10.
    for (const auto& [gathered, kept] : {std::pair{3, 3}, {9, 10}, {1, 10}}) {
        sea.hero().gainBubbles(gathered);
        EXPECT_EQ(sea.hero().numBubbles(), kept);
        EXPECT_THAT(picturesOn(sea.level()->hud()), Contains("GUI_bubble.png").Times(kept));
    }
    sea.level()->hud().updateBubbleShotCount(0);
    EXPECT_THAT(picturesOn(sea.level()->hud()), Not(Contains("GUI_bubble.png")));
}

TEST(HeadsUpDisplay, ThePauseButtonPausesWithoutSteering) {
    OpenSea sea;
    const Vec2 velocity = sea.hero().linearVelocity();
    sea.press("GUI_pause_off.png");
    EXPECT_TRUE(sea.screen().paused);
    EXPECT_EQ(sea.hero().linearVelocity(), velocity);
}

}  // namespace
}  // namespace gullywump
