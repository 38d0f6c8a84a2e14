/*
 * If the level sets swingCurrent, reverses the screen's current by a counter that goes up on every
 * tick.
 */
#include "level/level_scene.h"
#include "sites/vocabulary.h"

namespace gullywump {
namespace {

constexpr float strength = 3;
constexpr int halfCycle = 200;

}  // namespace

// The first half cycle is still water.
void readSwingCurrent(Fields& fields, LevelSetup& setup) {
    if (!fields.flag("swingCurrent")) return;
    setup.afterPlacements.emplace_back([](LevelScene& level) {
        level.everyTick([&screen = *level.gameScreen, currentCounter = 0]() mutable {
            // Tick 201 sets -3; tick 401 sets 3 and restarts the count, so 3 holds until the count
            // passes 200 again.
            if (++currentCounter > 2 * halfCycle) {
                screen.setCurrent(strength);
                currentCounter = 0;
            } else if (currentCounter > halfCycle) {
                screen.setCurrent(-strength);
            }
        });
    });
}

}  // namespace gullywump
