#pragma once

#include "level/level_file.h"

namespace gullywump {

/// Every actor and prop, and the variants that more than one job site uses.
LevelVocabulary commonVocabulary();

}  // namespace gullywump
