#pragma once

#include <span>

#include "engine/core/geometry.h"

namespace gullywump {

/// The least move that brings a box wholly into an area, or as near as its size allows.
Vec2 shiftInto(const Box& box, const Box& area);

/// How far a caption moves to give way: a move after which its reach, the room that it takes from
/// here to the end of its rise, touches none of those `taken`. The shortest move up or down that
/// keeps its box inside `area`; else the shortest such move sideways; else the shortest one up, or
/// none if it stands above them all already.
Vec2 clearance(const Box& box, const Box& reach, std::span<const Box> taken, const Box& area);

}  // namespace gullywump
