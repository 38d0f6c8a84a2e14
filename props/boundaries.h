#pragma once

#include "play/game_screen.h"

namespace gullywump {

/// The strips of water, numbered 1 to 5, that make the surface and the background's ripples.
std::string wavePicture(int num);

/// How far above the point that it is laid at a floor tile's top lies, and a surface strip's
/// underside.
constexpr float floorTopAboveItsPlace = 18;
constexpr float surfaceUndersideAboveItsPlace = 1;

GameObject& newInvisibleWall(GameScreen& screen, Vec2 topLeft, Size size);

/// A tile 511 wide, whose top lies `floorTopAboveItsPlace` above the point.
GameObject& newSeafloor(GameScreen& screen, Vec2 at);

/// A strip of the surface. Only its upper half is solid.
GameObject& newSeawaves(GameScreen& screen, Vec2 at, int num);

}  // namespace gullywump
