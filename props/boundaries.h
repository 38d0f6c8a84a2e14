#pragma once

#include "play/game_screen.h"

namespace gullywump {

/// The strips of water, numbered 1 to 5, that make the surface and the background's ripples.
std::string wavePicture(int num);

GameObject& newInvisibleWall(GameScreen& screen, Vec2 topLeft, Size size);

/// A tile 511 wide, whose top lies 18 above the point.
GameObject& newSeafloor(GameScreen& screen, Vec2 at);

/// A strip of the surface. Only its upper half is solid.
GameObject& newSeawaves(GameScreen& screen, Vec2 at, int num);

}  // namespace gullywump
