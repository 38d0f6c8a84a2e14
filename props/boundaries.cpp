/*
 * Makes the fixed edges of a level: unseen walls, seafloor tiles and strips of surface. They share
 * one body definition, so friction, bounce, group and the boundary mark are changed for all of
 * them in one place. Outlines are measured from the object's own place, with y growing downwards.
 */
#include "props/boundaries.h"

namespace gullywump {
namespace {

constexpr BodyDefinition boundary(const Outline& outline) {
    return {.type = BodyType::static_,
            .outline = outline,
            .material = {.friction = 0.2F, .bounce = 0.2F},
            .group = sceneryGroup,
            .isBoundary = true};
}

/// A floor tile's body lies this far below its place, and its picture with it.
constexpr float floorTileLowered = 4;
// This comes to -22. As the tile is also laid 4 lower, its top ends 18 above the point that the
// caller gave.
constexpr float floorTileTop = -(floorTopAboveItsPlace + floorTileLowered);
constexpr float surfaceUnderside = -surfaceUndersideAboveItsPlace;

constexpr Outline floorOutline =
    polygon({{-255, floorTileTop}, {255, floorTileTop}, {255, 18}, {-255, 18}});
// The solid part runs from 30 to 1 above the strip's place.
constexpr Outline surfaceOutline =
    polygon({{-200, -30}, {200, -30}, {200, surfaceUnderside}, {-200, surfaceUnderside}});

}  // namespace

std::string wavePicture(int num) { return "water-" + std::to_string(num) + ".png"; }

GameObject& newInvisibleWall(GameScreen& screen, Vec2 topLeft, Size size) {
    // Callers give a corner, but the box lies round its centre: a corner of (0, 0) and a size of
    // 20 by 100 put the wall at (10, 50).
    const Vec2 centre = topLeft + Vec2{size.width, size.height} / 2;
    auto& wall = make<GameObject>(screen, Identity{ActorType::wall, centre, "wall"});
    wall.alwaysHidden = true;
    wall.isVisible = false;
    wall.addBody(boundary(box(size)));
    return wall;
}

GameObject& newSeafloor(GameScreen& screen, Vec2 at) {
    auto& tile = make<GameObject>(
        screen, Identity{ActorType::seafloor, at + Vec2{0, floorTileLowered}, "seafloor"});
    newImage(tile, "seafloor.png");
    tile.addBody(boundary(floorOutline));
    return tile;
}

GameObject& newSeawaves(GameScreen& screen, Vec2 at, int num) {
    auto& strip = make<GameObject>(screen, Identity{ActorType::sky, at, "seawaves"});
    newImage(strip, wavePicture(num), {.alpha = 0.5F});
    strip.addBody(boundary(surfaceOutline));
    return strip;
}

}  // namespace gullywump
