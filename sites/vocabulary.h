#pragma once

#include "level/level_file.h"

namespace gullywump {

/// The common vocabulary, and what each job site adds to it, some of it read from the game's data.
LevelVocabulary fullVocabulary(const Path& dataFolder);

void readFreePlankton(Fields& level, LevelSetup& setup);
void readSwingCurrent(Fields& level, LevelSetup& setup);
void readTrapDoor(Fields& level, LevelSetup& setup);
void readUrchinRespawn(Fields& level, LevelSetup& setup);

}  // namespace gullywump
