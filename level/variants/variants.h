#pragma once

#include "level/level_file.h"

namespace gullywump {

// The variants that several job sites share. docs/levels-and-assets.md says what each does.

void readTutorialLabels(Fields& level, LevelSetup& setup);
void readGustCurrent(Fields& level, LevelSetup& setup);
void readCrabChase(Fields& level, LevelSetup& setup);
void readKelpRider(Fields& level, LevelSetup& setup);
void readHingedLog(Fields& level, LevelSetup& setup);
void readCrabRespawn(Fields& level, LevelSetup& setup);
void readPoolRespawn(Fields& level, LevelSetup& setup);

/// Adds the step of the variant under `key`, which is a fault in a level without gusts.
void addAtEachNewGust(Fields& level, std::string_view key, LevelSetup& setup, LevelStep step);

}  // namespace gullywump
