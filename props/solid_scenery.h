#pragma once

#include "play/game_screen.h"

namespace gullywump {

/// The body type of a prop, or none for one that is only a picture.
using PropType = std::optional<BodyType>;

// Driftwood. Tentacles can grip it while it is dynamic.
GameObject& newTwig(GameScreen& screen, Vec2 at, PropType ptype = BodyType::dynamic);
GameObject& newLog(GameScreen& screen, Vec2 at, PropType ptype = BodyType::dynamic);

// The ruins of Atlantis.
GameObject& newPillar(GameScreen& screen, Vec2 at, PropType ptype = std::nullopt);
GameObject& newHalfPillar(GameScreen& screen, Vec2 at, PropType ptype = BodyType::static_);
GameObject& newRoof(GameScreen& screen, Vec2 at, PropType ptype = BodyType::static_);
GameObject& newStairs(GameScreen& screen, Vec2 at, PropType ptype = BodyType::static_);
GameObject& newBlock(GameScreen& screen, Vec2 at, PropType ptype = BodyType::static_);

GameObject& newShadow(GameScreen& screen, Vec2 at, Size size);

/// Makes an object look and collide like a log.
void shapeAsLog(GameObject& object, BodyType type);

}  // namespace gullywump
