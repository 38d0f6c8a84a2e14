/*
 * Drives the engine's clock frame by frame and checks when timers, listeners, transitions and
 * sprites act, then checks the pacer that turns real time into frames. Game time is counted in
 * frames of a thirtieth of a second, so 100 ms are three frames. A task has an owner in the
 * display tree and ends with it.
 */
#include "engine/display/sprite.h"
#include "engine/display/transition.h"
#include "engine/host/frame_pacer.h"
#include "tests/engine/bare_engine.h"

namespace gullywump {
namespace {

using testing::ElementsAre;

struct GameClock : testing::Test, BareEngine {
    Clock& clock = engine.clock;
    Group& node = newGroup(content);
};

TEST_F(GameClock, ATimerFiresOnceOnTheFirstFrameThatIsNotTooEarly) {
    std::vector<long> firedAt;
    for (const Milliseconds delay : {2000ms, 101ms, 100ms, 0ms}) {
        clock.after(node, delay, [&] { firedAt.push_back(clock.now().count()); });
    }
    frames(100);
    // The timer without delay fires in frame 1, not at once; 101 ms just misses frame 3, at 100
    // ms, and waits for frame 4, at 133 ms.
    EXPECT_THAT(firedAt, ElementsAre(1, 3, 4, 60));
}

TEST_F(GameClock, ListenersRunInOrderAndMayAddOrCancelListeners) {
    std::string log;
    Ticket first;
    Ticket third;
    first = clock.everyFrame(node, [&] {
        first.cancel();
        third.cancel();
        clock.everyFrame(node, [&] { log += 'd'; });
        log += 'a';
    });
    clock.everyFrame(node, [&] { log += 'b'; });
    third = clock.everyFrame(node, [&] { log += 'c'; });
    clock.after(node, 0ms, [&] { log += 'T'; });
    frames(2);
    // Frame 1 gives T, a and b: timers come before listeners, c is already cancelled, and d waits
    // for the next frame. Frame 2 gives b and d.
    EXPECT_EQ(log, "Tabbd");
    EXPECT_FALSE(first.isRunning());
}

TEST_F(GameClock, EverythingEndsWithItsOwnerEvenWithinTheFrame) {
    Group& child = newGroup(node);
    int calls = 0;
    const auto count = [&] { ++calls; };
    clock.after(node, 0ms, [&] { node.removeSelf(); });
    clock.after(child, 0ms, count);
    transition(child, {.time = 0ms, .onComplete = count});
    Ticket listener = clock.everyFrame(child, count);
    frames(3);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(listener.isRunning());
    listener.cancel();
}

TEST_F(GameClock, RunningAheadRunsOnlyTheChosenTasksAndThenPutsTheTimeBack) {
    Group& inside = newGroup(node);
    Group& outside = newGroup(content);
    std::string log;
    const auto note = [&](char task) { log += task + std::to_string(clock.now().count()); };
    clock.after(inside, 100ms, [&] { note('T'); });
    clock.everyFrame(inside, [&] { note('i'); });
    clock.everyFrame(outside, [&] { note('o'); });
    const auto isInNode = [&](const Tracked& owner) {
        const auto* ownerNode = dynamic_cast<const Node*>(&owner);
        return ownerNode != nullptr && ownerNode->isWithin(node);
    };

    // The log grows to 2, 4 and then 8 characters, as the 100 ms timer falls due in the third
    // frame, so the condition stops the run after three of the five frames.
    clock.runAhead(5, isInNode, [&] { return log.size() >= 8; });
    EXPECT_EQ(log, "i1i2T3i3");
    EXPECT_EQ(clock.now().count(), 0);
    frames(1);
    EXPECT_EQ(log, "i1i2T3i3i1o1");
}

TEST_F(GameClock, RunningAheadWithinAFrameLeavesTheRestOfThatFrameWhole) {
    std::string log;
    const auto isInNode = [&](const Tracked& owner) { return &owner == &node; };
    // Returning false ends the repetition, so x is missing from the two frames run ahead.
    clock.repeat(Clock::Round::physics, node, [&] {
        log += 'x';
        return false;
    });
    clock.repeat(Clock::Round::physics, content, [&] {
        clock.runAhead(2, isInNode, [] { return false; });
        return true;
    });
    clock.repeat(Clock::Round::physics, content, [&] {
        log += 'p';
        return true;
    });
    clock.everyFrame(node, [&] { log += 'i'; });
    clock.everyFrame(content, [&] { log += 'o'; });
    frames(1);
    // One x, two i from running ahead, then p, i and o from the frame itself, which goes on where
    // it was.
    EXPECT_EQ(log, "xiipio");
}

TEST_F(GameClock, ATransitionEasesWhatItNamesAndCompletesOnceAtItsEnd) {
    const std::pair<Easing, float> halfWay[] = {
        {easing::linear, 0.5F}, {easing::inQuad, 0.25F}, {easing::outQuad, 0.75F}};
    for (const auto& [curve, share] : halfWay) {
        Group& mover = newGroup(content, {100, 0});
        int completions = 0;
        transition(mover, {.time = 1000ms,
                           .position = Vec2{200, 40},
                           .scale = 3,
                           .alpha = 0,
                           .easing = curve,
                           .onComplete = [&] { ++completions; }});
        mover.setRotation(30);
        // Fifteen of thirty frames is half way: inQuad has then covered a quarter, which gives x =
        // 125, y = 10, scale 1.5 and alpha 0.75.
        frames(15);
        EXPECT_THAT(mover.position(), IsNear(Vec2{100 + 100 * share, 40 * share}, 0.01));
        EXPECT_FLOAT_EQ(mover.scale().y, 1 + 2 * share);
        EXPECT_FLOAT_EQ(mover.alpha(), 1 - share);
        frames(14);
        EXPECT_EQ(completions, 0);
        frames(1);
        EXPECT_EQ(completions, 1);
        frames(5);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(mover.position(), (Vec2{200, 40}));
        EXPECT_EQ(mover.rotation(), 30);
    }
}

TEST_F(GameClock, ASpritePlaysItsRangeStaysOnTheLastPictureAndStepsRoundTheEnds) {
    auto& sprite = make<Sprite>(
        node, std::vector<std::string>{"barny1.png", "barny2.png", "barny3.png", "barny4.png"});
    std::string shown;
    const auto look = [&] { shown += sprite.picture().name[5]; };

    // Starts at index 1, the second picture, runs through three pictures twice and then rests on
    // the last: 234, 234, 44.
    sprite.play(1, 3, 2);
    for (int i = 0; i < 8; ++i, frames(1)) look();
    EXPECT_EQ(shown, "23423444");

    shown.clear();
    // Index 3 is the last picture, so stepping on wraps to the first, and the frame that follows
    // leaves it there.
    sprite.play(3, 3, 100);
    sprite.nextFrame();
    frames(1);
    look();
    sprite.previousFrame();
    look();
    EXPECT_EQ(shown, "14");
}

TEST(FramePacing, GivesThirtyFramesASecondOnEveryMonitor) {
    for (const int hertz : {24, 60, 75, 144}) {
        FramePacer pacer;
        int frames = 0;
        // At 24 Hz, 240 calls must yield about 300 frames, so some return more than one; the blend
        // adds the part of a frame still pending.
        for (int i = 0; i < 10 * hertz; ++i) frames += pacer.advance(1.0s / hertz);
        EXPECT_NEAR(static_cast<float>(frames) + pacer.blend(), 300, 0.01) << hertz;
    }
}

TEST(FramePacing, CatchesUpAFewFramesAfterAStallAndForgetsTheRest) {
    FramePacer pacer;
    // Ten seconds would be 300 frames. No remainder may be kept either, or the sixtieth that
    // follows would not blend to a half.
    EXPECT_THAT(pacer.advance(10s), testing::AllOf(testing::Ge(1), testing::Le(5)));
    EXPECT_EQ(pacer.advance(1.0s / 60), 0);
    EXPECT_NEAR(pacer.blend(), 0.5, 0.001);
}

}  // namespace
}  // namespace gullywump
