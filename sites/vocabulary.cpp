/*
 * Builds the level vocabulary from the common one, adding the sites' variant readers and a
 * constructor for each catalogued sculpture.
 */
#include "sites/vocabulary.h"

#include "level/vocabulary.h"
#include "sites/site8/coral_sculpture.h"

namespace gullywump {

LevelVocabulary fullVocabulary(const Path& dataFolder) {
    LevelVocabulary vocabulary = commonVocabulary();
    vocabulary.variants.insert(vocabulary.variants.end(), {readFreePlankton, readSwingCurrent,
                                                           readTrapDoor, readUrchinRespawn});

    for (auto& [name, plan] : readSculptureCatalogue(dataFolder / "assets" / "sculptures.toml")) {
        // The plan is moved once into a shared constant, so sculptures made under this name share
        // it and keep it alive.
        vocabulary.constructors[name] =
            [plan = std::make_shared<const SculpturePlan>(std::move(plan))](Fields&) -> Maker {
            return [plan](GameScreen& screen, Vec2 at) -> GameObject& {
                return make<CoralSculpture>(screen, at, plan);
            };
        };
    }
    return vocabulary;
}

}  // namespace gullywump
