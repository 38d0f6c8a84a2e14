#pragma once

#include "app/fields.h"
#include "level/level_setup.h"

namespace gullywump {

/// The words that a level file may use. A job site with a mechanism of its own adds its word.
struct LevelVocabulary {
    /// By the value of `make`: reads the placement's own keys.
    std::map<std::string, std::function<Maker(Fields& placement)>> constructors;

    /// Each looks for its key in the level, whose placements have been read, and adds its steps.
    std::vector<void (*)(Fields& level, LevelSetup& setup)> variants;

    /// By the value of `make`: how many a level may hold, for the kinds that cost a frame dearly.
    std::map<std::string, std::size_t, std::less<>> mostOfKind;

    /// What a placement, whose own keys have been read, costs a frame.
    std::function<Bulk(const std::string& kind, Fields& placement)> bulkOf;
};

/// Far more than any level has, and few enough that a level still plays.
constexpr std::size_t mostPlacements = 400;

/// A pile of bodies costs a frame steeply more the more there are in it, so no placement has more
/// than so many, itself among them, within so many units of it: fewer of those that move, and
/// fewer still of the large ones, over their reach.
struct Crowd {
    std::size_t most;
    float radius;
    Bulk least;  ///< Only placements of this bulk or more count.
};
constexpr Crowd crowds[] = {
    {16, 40, Bulk::scenery}, {8, 40, Bulk::moving}, {16, 150, Bulk::moving}, {4, 150, Bulk::large}};

/// And a level holds only so many of each.
constexpr std::size_t mostMoving = 64;
constexpr std::size_t mostLarge = 16;

/// The whole file is checked before anything is built, and so is the file of captions that it
/// names, which lies in `captionFolder`. Throws DataError.
LevelSetup readLevelFile(const Path& file, const LevelVocabulary& vocabulary,
                         const Path& captionFolder);

/// The keys `x` and `y`, which may lie at most 400 units beyond the walls, the floor and the
/// surface: some scenery lies out there, and nothing lies further.
Vec2 readPlace(Fields& fields);

/// The same, for a point in the water: between the walls, under the surface and above the floor.
Vec2 readPlaceInWater(Fields& fields, const LevelSetup& setup);

/// For variants: the index of the placement called `name`, which `key` gave. It must be made by
/// `constructor`, if one is given.
std::size_t findPlacement(const LevelSetup& setup, const std::string& name, const Fields& fields,
                          std::string_view key, std::string_view constructor = {});

/// The same, for the name under `key`.
std::size_t readPlacementName(const LevelSetup& setup, Fields& fields, std::string_view key,
                              std::string_view constructor = {});

}  // namespace gullywump
