/*
 * If the level sets freePlankton, queues a step for after the placements that adds one plankton 50
 * along x from the hero.
 */
#include "level/level_scene.h"
#include "play/actors/plankton.h"
#include "play/hero/hero.h"
#include "sites/vocabulary.h"

namespace gullywump {

void readFreePlankton(Fields& fields, LevelSetup& setup) {
    if (!fields.flag("freePlankton")) return;
    setup.afterPlacements.emplace_back([](LevelScene& level) {
        newPlankton(*level.gameScreen, level.hero->position() + Vec2{50, 0});
    });
}

}  // namespace gullywump
