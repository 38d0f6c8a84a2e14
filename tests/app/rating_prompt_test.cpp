/*
 * Checks when the rating prompt appears, what each answer does and how its counter file survives
 * faults. Launches calls offerRating directly on a bare engine, once for each pretended launch,
 * and the counter in the documents folder carries the state from one to the next. The last test
 * runs whole games over the same kind of folder instead.
 */
#include "app/rating_prompt.h"

#include "tests/app/custom_build.h"
#include "tests/engine/bare_engine.h"
#include "tests/support/as_player.h"

namespace gullywump {
namespace {

using testing::ElementsAre;

/// Launches of the game, as far as the rating prompt sees them.
struct Launches : BareEngine {
    Launches() {
        engine.host.urlOpener = [this](const std::string& url) {
            opened.push_back(url);
            return std::optional<std::string>();
        };
    }

    /// Which of so many launches asked, given always the same answer.
    std::vector<int> askedAt(int launches, std::size_t button, const std::string& link = "store") {
        std::vector<int> asked;
        // The alert is answered before the next turn, as an open one would be taken for a new
        // question. The numbers returned count from 1 within this call, whatever the file held
        // before.
        for (int launch = 1; launch <= launches; ++launch) {
            offerRating(engine, 4, link);
            if (engine.alerts.current() == nullptr) continue;
            asked.push_back(launch);
            engine.alerts.click(button);
        }
        return asked;
    }

    const Path file = documents.path() / "crossRate.txt";
    std::vector<std::string> opened;
};

struct RatingPrompt : testing::Test, Launches {};

TEST_F(RatingPrompt, RateOpensTheStoreAndAsksAgainFourLaunchesLater) {
    EXPECT_THAT(askedAt(8, 0), ElementsAre(4, 8));
    EXPECT_THAT(opened, ElementsAre("store", "store"));
    // Goes on with the same file. The answer at launch 8 began the count anew, so the fourth
    // launch of this call asks again.
    EXPECT_THAT(askedAt(4, 0, ""), ElementsAre(4));
    EXPECT_EQ(opened.size(), 2U) << "a link that is not configured opens nothing";
}

TEST_F(RatingPrompt, NotNowOnlyCounts) {
    EXPECT_THAT(askedAt(9, 1), ElementsAre(4, 8));
    EXPECT_EQ(readFile(file), "9");
    EXPECT_THAT(opened, ElementsAre());
}

TEST_F(RatingPrompt, DontAskAgainHoldsForGood) {
    EXPECT_THAT(askedAt(12, 2), ElementsAre(4));
    EXPECT_EQ(readFile(file), "-1");
    EXPECT_THAT(opened, ElementsAre());
}

TEST_F(RatingPrompt, ACounterThatIsNoNumberStartsAgain) {
    // Text that is not wholly a number, or one too large, counts as zero, and this launch makes it
    // 1. White space around a number is allowed, so " 5\n" becomes 6.
    const std::pair<const char*, const char*> cases[] = {
        {"", "1"}, {"three", "1"}, {"3 times", "1"}, {"99999999999999999999", "1"}, {" 5\n", "6"}};
    for (const auto& [before, after] : cases) {
        ASSERT_TRUE(replaceFile(file, before));
        offerRating(engine, 4, "store");
        EXPECT_EQ(readFile(file), after) << before;
    }
}

TEST_F(RatingPrompt, TheCounterIsReplacedWholeAndNeverWrittenInPlace) {
    askedAt(1, 1);
    const Path oldFile = documents.path() / "old";
    // Both names now lead to the same file. Writing in place would show 2 under the old name as
    // well, while putting a new file under the first name leaves 1 there.
    create_hard_link(file, oldFile);
    askedAt(1, 1);
    EXPECT_EQ(readFile(file), "2");
    EXPECT_EQ(readFile(oldFile), "1");
}

TEST(RatingPromptAsPlayer, ACounterThatCannotBeReadIsLeftAsItIsAndNothingAsked) {
    const auto check = [] {
        Launches prompt;
        ASSERT_TRUE(replaceFile(prompt.file, "-1"));
        permissions(prompt.file, std::filesystem::perms::none);
        // EXPECT_EXIT runs this in a child process, so the findings come back as text on
        // std::cerr. The chain is evaluated from left to right, so the console is read after the
        // eight launches; it holds eight lines, the one spelt out in the pattern and seven more.
        std::cerr << prompt.askedAt(8, 1).size() << '|' << prompt.console.str();
        permissions(prompt.file, std::filesystem::perms::owner_read);
        std::cerr << '|' << readFile(prompt.file).value_or("gone");
    };
    EXPECT_EXIT(asPlayer(check), testing::ExitedWithCode(0),
                "^0\\|gullywump: cannot read .*crossRate.txt \\(Permission denied\\); it is left "
                "as it is\n(.*\n){7}\\|-1$");
}

TEST_F(RatingPrompt, StandsOverTheFourthLaunchWhichGoesOnAndComesAgainIfUnanswered) {
    // Launches 1 to 3 bring the counter to 3. The fourth asks but gets no answer, so the file
    // stays at 3 and the fifth asks again.
    for (int launch = 1; launch <= 5; ++launch) {
        TestGame game({.documents = documents.path()});
        game.frames(splashFrames + loadingFrames);
        EXPECT_EQ(game.sceneName(), "scn_homepage");
        const Alert* alert = game.game.engine.alerts.current();
        ASSERT_EQ(alert != nullptr, launch >= 4) << launch;
        if (alert == nullptr) continue;

        EXPECT_EQ(alert->title, "");
        EXPECT_EQ(alert->message,
                  "If you like this app, please consider leaving a rating in the AppStore.");
        EXPECT_THAT(alert->buttons, ElementsAre("Rate", "Not Now", "Don't Ask Again"));
        EXPECT_EQ(readFile(file), "3");
    }
}

}  // namespace
}  // namespace gullywump
