#include "sites/vocabulary.h"

#include "level/vocabulary.h"
#include "sites/site8/coral_sculpture.h"

namespace gullywump {

LevelVocabulary fullVocabulary() {
    LevelVocabulary vocabulary = commonVocabulary();
    vocabulary.variants.insert(vocabulary.variants.end(), {readFreePlankton, readSwingCurrent,
                                                           readTrapDoor, readUrchinRespawn});

    for (const auto& entry : sculptureCatalogue()) {
        vocabulary.constructors[entry.first] = [&plan = entry.second](Fields&) -> Maker {
            return [&plan](GameScreen& screen, Vec2 at) -> GameObject& {
                return make<CoralSculpture>(screen, at, plan);
            };
        };
    }
    return vocabulary;
}

}  // namespace gullywump
