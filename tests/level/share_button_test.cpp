/*
 * Follows the share button through login, the question whether to post unasked, and the posts that
 * result. The fixture answers alerts by the text on their buttons and reads posts from a file in
 * the documents folder. Each test gets a new fixture and so a new game, and its steps build on one
 * another, since an answer given on the home screen decides what later high scores do.
 */
#include "app/scene_names.h"
#include "level/score_page.h"
#include "tests/support/shortcuts.h"

namespace gullywump {
namespace {

using namespace shortcuts;
using namespace testing;

constexpr const char* shareButton = "icon-facebook.png";

class ShareButton : public Test {
protected:
    void answer(const std::string& button) {
        // An ASSERT here ends only this helper, not the test that called it.
        ASSERT_NE(alerts.current(), nullptr) << "nothing to answer with " << button;
        const auto& buttons = alerts.current()->buttons;
        ASSERT_THAT(buttons, Contains(button));
        // Alerts are clicked by index, so the button's place in the list is worked out from its
        // text.
        alerts.click(std::ranges::find(buttons, button) - buttons.begin());
    }

    void shareFromHome() {
        game.scene(homeScene);
        game.press(shareButton);
        EXPECT_FALSE(showsButton(game, shareButton));
    }

    void beatHighScore(std::optional<std::string> badge = {}) {
        // Set back on every call, so that 250 is a new high score each time, even after an earlier
        // call has stored it.
        game.app().settings.saveVar("scn_level1_2_highscore", "1");
        make<ScorePage>(game.openLevel({}),
                        ScoreSummary{.title = "Tank", .mainscore = 250, .badge = badge});
        awaitScore(game);
    }

    /// What has been posted since the last look.
    std::string takePosts() {
        const Path outbox = game.game.engine.host.documentsFolder / "outbox.txt";
        const std::string posts = readFile(outbox).value_or("");
        // Removing the file makes each look show only what came since the one before; with nothing
        // posted there is no file, and the result is empty.
        remove(outbox);
        return posts;
    }

    static std::string post(const std::string& message, const std::string& picture) {
        return "POST me/feed\nmessage: " + message + "\npicture: /joomla/images/" + picture +
               "\nlink: \n\n";
    }

    const std::string standingPost =
        post("Excuse me... I'm rebuilding coral reefs at the moment...", "icon512.png");
    const std::string highScorePost =
        post("New Highscore!! 250 points on Gullywump. Tank", "webHighScore.jpg");

    TestGame game;
    // Refers into the game, so it must be declared after it.
    Alerts& alerts = game.game.engine.alerts;
};

TEST_F(ShareButton, ACancelledLoginChangesNothing) {
    // The second round shows that cancelling leaves the button and its question as they were.
    for (int tries = 0; tries < 2; ++tries) {
        shareFromHome();
        answer("Cancel");
        EXPECT_EQ(alerts.current(), nullptr);
    }
    EXPECT_EQ(takePosts(), "");
}

TEST_F(ShareButton, AfterNawEachPostTakesAPressButNoQuestion) {
    shareFromHome();
    answer("Continue");
    answer("Naw!");
    beatHighScore();
    // The high score alone must post nothing; one press then posts it without asking again.
    EXPECT_EQ(takePosts(), "");

    game.press(shareButton);
    EXPECT_EQ(alerts.current(), nullptr);
    EXPECT_EQ(takePosts(), highScorePost);
    EXPECT_THAT(game.texts(), Not(Contains("Post to Facebook?")));
    EXPECT_FALSE(game.app().postToFacebook);
}

TEST_F(ShareButton, AfterYeahBuddyGoodNewsPostsItself) {
    shareFromHome();
    answer("Continue");
    game.scene(optionsScene);  // The question outlives the screen that asked it.
    answer("Yeah Buddy!");
    EXPECT_EQ(takePosts(), standingPost);
    EXPECT_THAT(game.console.str(), HasSubstr("post not sent"));

    beatHighScore();
    EXPECT_EQ(takePosts(), highScorePost);
    EXPECT_FALSE(showsButton(game, shareButton));

    beatHighScore("badge_lava.jpg");
    // The total is a new high score here too, but with a badge one post goes out, and it is the
    // badge's.
    EXPECT_EQ(takePosts(), post("Jobsite Complete! Tank", "badge_lava.jpg"));
}

}  // namespace
}  // namespace gullywump
