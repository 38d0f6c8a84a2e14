/*
 * Follows the swinging current through its first four turns and pauses the game at each step to
 * show that the cycle waits.
 */
#include "tests/support/shortcuts.h"

namespace gullywump {
namespace {

using namespace shortcuts;
using namespace testing;

TEST(SwingCurrent, IsStillAtFirstThenTurnsOnAFixedCycleThatAPauseHolds) {
    TestGame game;
    game.openLevel({}, "", "swingCurrent = true");
    for (const auto& [tick, lean] : {std::pair{200, 0.0F},
                                     {201, -3},
                                     {400, -3},
                                     {401, 3},
                                     {601, 3},
                                     {602, -3},
                                     {801, -3},
                                     {802, 3}}) {
        // Advances to an absolute tick. The pauses add 5 frames at every step, so a cycle that ran
        // on through them would turn too early at the later ticks.
        game.frames(tick - game.level()->timeCounter);
        game.press("GUI_pause_off.png");
        game.frames(5);
        game.press("Bresume_off.png");
        EXPECT_EQ(game.screen().physics.gravity(), (Vec2{lean, 10})) << tick;
    }
}

}  // namespace
}  // namespace gullywump
