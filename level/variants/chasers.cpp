/*
 * Sets creatures that the level itself placed on the hero, in levels that raise the flag. Both
 * readers add their step to afterPlacements, since it searches level.placed, which the placements
 * fill.
 */
#include "level/level_scene.h"
#include "level/variants/variants.h"
#include "play/hero/hero.h"
#include "props/plant_center.h"

namespace gullywump {
namespace {

/// Only what the level placed itself: a kelp's rider is its plant's business.
template <class Kind, class Action>
LevelStep forEachPlaced(Action action) {
    // The cast yields null for objects of other kinds, which are passed over. The hero is
    // dereferenced for each match, so he must exist by the time the step runs.
    return [action](LevelScene& level) {
        for (const auto& object : level.placed) {
            if (auto* match = dynamic_cast<Kind*>(object.get())) action(*match, *level.hero);
        }
    };
}

}  // namespace

void readCrabChase(Fields& fields, LevelSetup& setup) {
    if (!fields.flag("crabChase")) return;
    setup.afterPlacements.push_back(
        forEachPlaced<ChasingCrab>([](ChasingCrab& crab, Hero& hero) { crab.setGetTarget(hero); }));
}

void readKelpRider(Fields& fields, LevelSetup& setup) {
    if (!fields.flag("kelpRider")) return;
    setup.afterPlacements.push_back(
        forEachPlaced<PlantCenter>([](PlantCenter& plant, Hero& hero) { plant.setTarget(hero); }));
}

}  // namespace gullywump
