/*
 * Checks the two kinds of message the engine can lay over the game: alerts, which queue, take the
 * touches and wait for an answer, and notices, which let touches through and vanish by themselves.
 * The tests work as a player would, finding the texts on the stage and tapping where they stand.
 * Answers are gathered by the callbacks, so their order shows which alert was answered when.
 */
#include "engine/display/text.h"
#include "tests/engine/bare_engine.h"

namespace gullywump {
namespace {

using testing::ElementsAre;

// Goes depth first and keeps the order of the children, on which the tests that join the pieces
// again depend. It does not look below a text.
std::vector<const Text*> textsIn(const Node& node) {
    if (const auto* text = dynamic_cast<const Text*>(&node)) return {text};
    std::vector<const Text*> found;
    for (const Node* child : node.children()) {
        std::ranges::copy(textsIn(*child), std::back_inserter(found));
    }
    return found;
}

struct Alerting : testing::Test, BareEngine {
    void ask(const std::string& message) {
        // An answer is noted as the message and the button's index from 0, so "Maybe" on the first
        // alert gives "first2".
        engine.alerts.show({.message = message,
                            .buttons = {"Yes", "No", "Maybe"},
                            .onClick = [this, message](std::size_t button) {
                                answers.push_back(message + std::to_string(button));
                            }});
    }

    void tapOn(const std::string& label) {
        const auto texts = textsIn(engine.stage);
        const auto text = std::ranges::find(texts, label, &Text::text);
        // A failure here leaves only tapOn, and the test goes on without the tap.
        ASSERT_NE(text, texts.end()) << label;
        tap((*text)->screenPosition());
    }

    std::vector<std::string> answers;
};

TEST_F(Alerting, AlertsComeOneAtATimeAndAreAnsweredByTouch) {
    ask("first");
    ask("second");
    // Tapping the message itself answers nothing; the alert still waits for one of its buttons.
    tapOn("first");
    tapOn("Maybe");
    ASSERT_NE(engine.alerts.current(), nullptr);
    EXPECT_EQ(engine.alerts.current()->message, "second");
    tapOn("Yes");

    EXPECT_THAT(answers, ElementsAre("first2", "second0"));
    EXPECT_EQ(engine.alerts.current(), nullptr);
    EXPECT_TRUE(textsIn(engine.stage).empty());
}

TEST_F(Alerting, AnAnswerMayRaiseTheNextAlert) {
    // The new alert is raised from within the answer to the old one, so the queue has to bear
    // being changed during the callback.
    engine.alerts.show({.buttons = {"Go on"}, .onClick = [this](std::size_t) { ask("sure"); }});
    tapOn("Go on");
    tapOn("No");
    EXPECT_THAT(answers, ElementsAre("sure1"));
}

TEST_F(Alerting, TheGameRunsOnBehindAnAlertButLosesTheFinger) {
    int ticks = 0;
    std::vector<Phase> heard;
    engine.clock.everyFrame(content, [&] { ++ticks; });
    engine.stage.finger.listen(content, [&](const Touch& touch) {
        heard.push_back(touch.phase);
        engine.stage.finger.focusOnStage();
        return true;
    });

    engine.touch({Phase::began, {10, 10}});
    // The finger is still down, so the listener hears an end that no touch sent. The two taps that
    // follow, even the one far outside the screen, do not reach it.
    ask("well");
    tap({10, 10});
    tap({-200, 160});  // In the margin of a very wide window.
    frames(5);
    EXPECT_EQ(ticks, 5);
    EXPECT_THAT(heard, ElementsAre(Phase::began, Phase::ended));

    tapOn("No");
    tap({10, 10});
    // Once the alert is answered, a tap adds its began and ended to the two heard before.
    EXPECT_EQ(heard.size(), 4U);
}

TEST_F(Alerting, AWordToThePlayerTakesNoTouchesAndGoesByItself) {
    std::vector<Phase> heard;
    engine.stage.finger.listen(content, [&](const Touch& touch) {
        heard.push_back(touch.phase);
        return true;
    });

    engine.alerts.tell("Note", "the first");
    engine.alerts.tell("Note", "the second");
    tap(screenArea.centre());
    frames(30);
    EXPECT_THAT(heard, ElementsAre(Phase::began, Phase::ended));
    EXPECT_EQ(engine.alerts.current(), nullptr);
    ASSERT_NE(engine.alerts.notice(), nullptr);
    EXPECT_EQ(engine.alerts.notice()->message, "the second");
    // The two texts are the title and the message of a single notice.
    EXPECT_EQ(textsIn(engine.stage).size(), 2U) << "the newer replaces the older";

    // No tap is needed: after 270 frames in all the notice is gone, though told still lists both.
    frames(30 * 8);
    EXPECT_EQ(engine.alerts.notice(), nullptr);
    EXPECT_TRUE(textsIn(engine.stage).empty());
    EXPECT_EQ(engine.alerts.told().size(), 2U);
}

TEST_F(Alerting, ALongMessageIsWrappedToStayOnTheScreen) {
    const std::string message =
        "All the little fishes of the deep blue sea would dearly like to "
        "know whether you are enjoying your swim this fine morning";
    engine.alerts.show({.message = message, .buttons = {"Yes"}});
    std::string shown;
    for (const Text* text : textsIn(engine.stage)) {
        EXPECT_LT(text->bounds().size().width, screenArea.size().width);
        // Each line break swallowed one space, and this puts it back. The button's label comes
        // last, hence the " Yes " at the end.
        shown += text->text() + ' ';
    }
    EXPECT_EQ(shown, message + " Yes ");
}

TEST_F(Alerting, AWordWiderThanALineIsBrokenToStayOnTheScreen) {
    // A folder's path, say, and a word of letters wider than one byte.
    const std::string path =
        "/home/player/a-rather-long-folder-name-for-the-saved-games-of-the-player/saves";
    // Each accented letter takes two bytes in UTF-8, so the finished word has 72 letters in 120
    // bytes.
    const std::string accents = "\u00e9t\u00e9\u00e9t\u00e9\u00e9t\u00e9\u00e9t\u00e9";
    std::string wide;
    for (int i = 0; i < 6; ++i) wide += accents;
    engine.alerts.tell("Not saved", "Because " + path + " is a file. " + wide);
    std::string shown;
    for (const Text* text : textsIn(engine.stage)) {
        EXPECT_LT(text->bounds().size().width, screenArea.size().width) << text->text();
        shown += text->text();
    }
    // Spaces are dropped on both sides, because a break may replace a space or fall inside a word.
    // The title comes first.
    std::string letters = "Not savedBecause" + path + "is a file." + wide;
    std::erase(letters, ' ');
    std::erase(shown, ' ');
    EXPECT_EQ(shown, letters) << "every letter is shown, in order";
}

}  // namespace
}  // namespace gullywump
