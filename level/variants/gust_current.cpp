/*
 * Turns the level's gustCurrent into a current that is advanced once a tick and reverses halfway
 * through each cycle. readGustCurrent sets it going before the placements, and whenever tick
 * reports a new cycle it runs the steps that other variants left through addAtEachNewGust.
 */
#include "level/variants/gust_current.h"

#include "level/level_scene.h"
#include "level/variants/variants.h"

namespace gullywump {
namespace {

constexpr int ticksPerUnit = 100;
constexpr int longestCycleInLevels = 15;

}  // namespace

GustCurrent::GustCurrent(GameScreen& screen, float strength, int longestCycle)
    : screen_(screen), strength_(strength), longestCycle_(longestCycle) {
    beginCycle();
}

bool GustCurrent::tick() {
    // With a target of 3, ticks 1 to 150 keep the first direction, 151 to 300 take the opposite
    // one, and the 301st starts a new cycle.
    if (++currentCounter_ > currentTarget_ * ticksPerUnit) {
        beginCycle();
        return true;
    }
    if (currentCounter_ > currentTarget_ * ticksPerUnit / 2) screen_.setCurrent(-strength_);
    return false;
}

void GustCurrent::beginCycle() {
    screen_.setCurrent(strength_);
    currentCounter_ = 0;
    currentTarget_ = screen_.scene.app.engine.random.between(1, longestCycle_);
}

void readGustCurrent(Fields& fields, LevelSetup& setup) {
    const auto strength = fields.findBetween("gustCurrent", -100.0F, 100.0F);
    if (!strength) return;
    setup.beforePlacements.emplace_back([strength](LevelScene& level) {
        GustCurrent current(*level.gameScreen, *strength, longestCycleInLevels);
        // The first cycle began in the constructor, so no gust steps run for it; they start with
        // the second.
        level.everyTick([&level, current]() mutable {
            if (current.tick()) level.run(level.setup.atEachNewGust);
        });
    });
}

void addAtEachNewGust(Fields& fields, std::string_view key, LevelSetup& setup, LevelStep step) {
    // Looks at the field and not at the steps already added, so it does not matter which variant
    // is read first.
    if (!fields.find<float>("gustCurrent")) fields.fail(key, "needs a gustCurrent");
    setup.atEachNewGust.push_back(std::move(step));
}

}  // namespace gullywump
