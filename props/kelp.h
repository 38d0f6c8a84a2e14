#pragma once

#include "props/plant_center.h"

namespace gullywump {

// Floating plants: blades pinned round a float, which is what each constructor answers.

/// Two long strands.
PlantCenter& kelp2(GameScreen& screen, Vec2 at);
/// A spinning star of four blades.
PlantCenter& kelp3(GameScreen& screen, Vec2 at);
/// Three blades, and a red crab riding on top.
PlantCenter& kelp4(GameScreen& screen, Vec2 at);
/// Two long strands, and a red crab riding on top.
PlantCenter& kelp5(GameScreen& screen, Vec2 at);

}  // namespace gullywump
