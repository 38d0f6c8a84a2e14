/*
 * Drives the current by hand to measure its cycles, then runs it in a level to see it push a seed,
 * halt during a pause and end with its scene. The current shows as the sideways part of the
 * screen's gravity.
 */
#include "level/variants/gust_current.h"

#include <set>

#include "tests/support/shortcuts.h"

namespace gullywump {
namespace {

using namespace shortcuts;
using namespace testing;

TEST(GustCurrent, BlowsRightThenLeftInCyclesOfEveryLength) {
    TestGame game;
    game.openLevel({});
    GustCurrent current(game.screen(), 4, 15);
    std::set<int> lengths;
    for (int cycle = 0; cycle < 300; ++cycle) {
        int rightwards = 0;
        int leftwards = 0;
        while (!current.tick()) {
            const bool isRight = game.screen().physics.gravity() == Vec2{4, 10};
            ASSERT_FALSE(isRight && leftwards > 0);
            ++(isRight ? rightwards : leftwards);
        }
        ASSERT_EQ(rightwards, leftwards);
        ASSERT_EQ(rightwards % 50, 0);
        lengths.insert(rightwards / 50);
    }
    // Lengths count steps of 50 ticks for each direction. Fifteen different values from 1 to 15
    // mean that every length came up.
    EXPECT_THAT(lengths, AllOf(SizeIs(15), Each(AllOf(Ge(1), Le(15)))));
}

TEST(GustCurrent, SweepsALevelToAndFroButNotWhilePausedNorIntoTheNextScene) {
    TestGame game;
    game.openLevel({-900, 0}, R"({ make = "newSeed", ID = "seed", x = 0, y = 370 })",
                   "gustCurrent = 10");
    game.frames(50);
    EXPECT_GT(game.byID("seed").linearVelocity().x, 50);

    game.press("GUI_pause_off.png");
    // A rightward half of 750 ticks, the longest above, would have 700 left after the first 50
    // frames. The 800 paused frames outlast that, and 701 after resuming reach the turn.
    EXPECT_FALSE(game.runUntil([&] { return game.screen().physics.gravity().x != 10; }, 800));
    game.press("Bresume_off.png");
    EXPECT_TRUE(game.runUntil([&] { return game.screen().physics.gravity().x == -10; }, 701));

    game.openLevel({});
    EXPECT_EQ(game.screen().physics.gravity(), (Vec2{0, 10}));
}

}  // namespace
}  // namespace gullywump
