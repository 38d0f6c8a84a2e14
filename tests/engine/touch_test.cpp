/*
 * Drives the engine's touch handling with made-up touches and checks who hears each one, in which
 * order. A handler from `noteAs` adds a line to the shared `log` and answers whether it takes the
 * touch, so one list of expected lines proves both the path a touch took and where it stopped.
 * Targets are offered a touch first and the listener on `content` comes last. The later tests
 * cover focus, interruption, removal in mid-touch and the button built on top of these.
 */
#include "engine/display/button.h"
#include "engine/display/shapes.h"
#include "tests/engine/bare_engine.h"

namespace gullywump {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 inside{50, 50};
constexpr Vec2 outside{400, 300};

// The stage listener is added in the constructor's body, by when `finger`, `scene` and `log` below
// have been set up.
struct Touching : testing::Test, BareEngine {
    Touching() { finger.listen(content, noteAs("stage", true)); }

    TouchHandler noteAs(const std::string& name, bool takesIt) {
        return [=, this](const Touch& touch) {
            // Indexed by the phase's number, so the order has to match the enum's. An interrupted
            // touch is named as such, whatever its phase.
            constexpr const char* phases[] = {" began", " moved", " ended"};
            log.push_back(name + (touch.isInterrupted ? " interrupted"
                                                      : phases[static_cast<int>(touch.phase)]));
            return takesIt;
        };
    }

    Node& addTarget(TouchHandler handler) {
        Node& target = newRectangle(scene, {0, 0, 100, 100}, {});
        target.onTouch = std::move(handler);
        return target;
    }

    Image& addButton(std::function<void()> onRelease) {
        return newButton(scene, {"GUI_pause_off.png", "GUI_pause_on.png", inside, onRelease});
    }

    void touch(Phase phase, Vec2 at) { engine.touch({phase, at}); }

    Finger& finger = engine.stage.finger;
    Group& scene = newGroup(content);
    std::vector<std::string> log;
};

TEST_F(Touching, GoesFromFrontToBackUntilANodeTakesItAndElseToTheStage) {
    // All five cover the same square, and a later one lies in front. The node without a handler
    // and the hidden one are passed over, "front" hears the touch but declines it, and "middle"
    // takes it, so "back" hears nothing.
    addTarget(noteAs("back", true));
    addTarget(noteAs("middle", true));
    addTarget(noteAs("front", false));
    addTarget(noteAs("hidden", true)).isVisible = false;
    addTarget({});

    touch(Phase::began, inside);
    touch(Phase::ended, outside);
    EXPECT_THAT(log, ElementsAre("front began", "middle began", "stage ended"));
}

TEST_F(Touching, TheFocusGetsTheRestOfTheTouchAndNoMore) {
    Node& target = addTarget(noteAs("node", true));
    touch(Phase::began, inside);
    finger.focusOn(target);
    // Outside the node's square, yet still its own, because of the focus.
    touch(Phase::moved, outside);
    touch(Phase::ended, outside);

    // The focus ended with the last touch, so this one goes to the stage, which then keeps it even
    // over the node.
    touch(Phase::began, outside);
    finger.focusOnStage();
    touch(Phase::moved, inside);
    touch(Phase::ended, inside);

    touch(Phase::began, inside);
    EXPECT_THAT(log, ElementsAre("node began", "node moved", "node ended", "stage began",
                                 "stage moved", "stage ended", "node began"));
}

TEST_F(Touching, ATouchThatBeganEndsExactlyOnceAndNoOtherIsHeard) {
    touch(Phase::moved, outside);
    touch(Phase::ended, outside);
    finger.interrupt();
    EXPECT_THAT(log, IsEmpty());

    touch(Phase::began, outside);
    // A second start without an end first interrupts the touch under way, so each start still has
    // one end.
    touch(Phase::began, outside);
    finger.interrupt();
    touch(Phase::ended, outside);
    EXPECT_THAT(
        log, ElementsAre("stage began", "stage interrupted", "stage began", "stage interrupted"));
}

TEST_F(Touching, AHandlerMayRemoveItsWholeSceneWhileItHoldsTheFocus) {
    addTarget(noteAs("behind", true));
    Node& target = addTarget({});
    // The handler uses its captures after removing the node that owns it, so the engine has to
    // keep it alive until it returns. It also declines the touch, yet "behind" hears nothing,
    // having left with the scene.
    target.onTouch = [&](const Touch&) {
        finger.focusOn(target);
        scene.removeSelf();
        log.emplace_back("removed");
        return false;
    };
    tap(inside);
    EXPECT_THAT(log, ElementsAre("removed", "stage began", "stage ended"));
}

TEST_F(Touching, AStageListenerEndsWithItsOwnerOrWhenItSaysSo) {
    finger.stopListening(content);
    finger.listen(scene, noteAs("gone", true));
    scene.removeSelf();
    Group& quitter = newGroup(content);
    // Stops listening from within its own call and declines, so the same start still has to reach
    // "last".
    finger.listen(quitter, [&](const Touch&) {
        finger.stopListening(quitter);
        log.emplace_back("quit");
        return false;
    });
    finger.listen(content, noteAs("last", true));
    tap(outside);
    EXPECT_THAT(log, ElementsAre("quit", "last began", "last ended"));
}

TEST_F(Touching, AButtonActsOnlyIfTheFingerComesDownAndIsLiftedOnIt) {
    int presses = 0;
    addButton([&] { ++presses; });
    const auto pressesBy = [&](Vec2 down, Vec2 over, Vec2 up) {
        touch(Phase::began, down);
        touch(Phase::moved, over);
        touch(Phase::ended, up);
        // Hands back the count and sets it to 0 for the next gesture.
        return std::exchange(presses, 0);
    };
    EXPECT_EQ(pressesBy(inside, inside, inside), 1);
    EXPECT_EQ(pressesBy(inside, outside, inside), 1);
    EXPECT_EQ(pressesBy(inside, inside, outside), 0);
    // The button kept even the moves and the lift outside it from the stage.
    EXPECT_THAT(log, IsEmpty());
    EXPECT_EQ(pressesBy(outside, inside, inside), 0);
    EXPECT_THAT(log, ElementsAre("stage began", "stage moved", "stage ended"));
}

TEST_F(Touching, AButtonLooksPressedUnderTheFingerAndIsNotPressedByAnInterruption) {
    const Image& button = addButton([] { ADD_FAILURE() << "pressed"; });
    touch(Phase::began, inside);
    EXPECT_EQ(button.picture().name, "GUI_pause_on.png");
    touch(Phase::moved, outside);
    EXPECT_EQ(button.picture().name, "GUI_pause_off.png");
    touch(Phase::moved, inside);
    // Interrupted while it looks pressed, the button must change back without calling its release
    // function, which would fail the test.
    finger.interrupt();
    EXPECT_EQ(button.picture().name, "GUI_pause_off.png");
}

}  // namespace
}  // namespace gullywump
