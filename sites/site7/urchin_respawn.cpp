/*
 * Brings back the urchins named under urchinRespawn: at each new gust, one that is gone is made
 * again from its own placement.
 */
#include "level/level_scene.h"
#include "level/variants/variants.h"
#include "sites/vocabulary.h"

namespace gullywump {

void readUrchinRespawn(Fields& fields, LevelSetup& setup) {
    constexpr const char* key = "urchinRespawn";
    const auto names = fields.find<std::vector<std::string>>(key);
    if (!names) return;
    for (const std::string& name : *names) {
        const std::size_t index = findPlacement(setup, name, fields, key, "newUrchin");
        addAtEachNewGust(fields, key, setup, [index](LevelScene& level) {
            // A reference, so that the new urchin fills the old slot and the next gust finds it
            // there.
            auto& urchin = level.placed[index];
            if (!urchin) urchin = level.setup.placements[index].place(*level.gameScreen);
        });
    }
}

}  // namespace gullywump
