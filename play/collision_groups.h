#pragma once

#include <algorithm>
#include <array>

#include "engine/physics/physics_node.h"

namespace gullywump {

/// The categories' bits. Tentacles and coral share one, as neither touches the other.
namespace category {
constexpr std::uint16_t others = 1;
constexpr std::uint16_t items = 2;
constexpr std::uint16_t head = 4;
constexpr std::uint16_t tentaclesAndCoral = 8;
constexpr std::uint16_t zombies = 16;
constexpr std::uint16_t every = others | items | head | tentaclesAndCoral | zombies;
}  // namespace category

// Everything touches everything, except: tentacles never touch tentacles, coral or zombies;
// coral never touches coral; zombies never touch items or zombies.
constexpr CollisionGroup defaultGroup{.category = category::others, .mask = 0xFFFF};
constexpr CollisionGroup itemGroup{.category = category::items,
                                   .mask = category::every & ~category::zombies};
constexpr CollisionGroup headGroup{.category = category::head, .mask = category::every};
/// The head once he may swim through coral, and so through all that shares its category.
constexpr CollisionGroup headThroughCoralGroup{
    .category = category::head, .mask = category::every & ~category::tentaclesAndCoral};
constexpr CollisionGroup tentacleGroup{.category = category::tentaclesAndCoral,
                                       .mask = category::others | category::items | category::head};
constexpr CollisionGroup coralGroup{.category = category::tentaclesAndCoral,
                                    .mask = category::every & ~category::tentaclesAndCoral};
constexpr CollisionGroup zombieGroup{.category = category::zombies,
                                     .mask = category::every & ~category::zombies};
/// Scenery stands in every category but the zombies', so that all touch it.
constexpr CollisionGroup sceneryGroup{.category = category::every & ~category::zombies,
                                      .mask = category::every};

static_assert(!tentacleGroup.meets(tentacleGroup) && !tentacleGroup.meets(coralGroup) &&
              !tentacleGroup.meets(zombieGroup));
static_assert(!coralGroup.meets(coralGroup));
static_assert(!zombieGroup.meets(itemGroup) && !zombieGroup.meets(zombieGroup));
static_assert(!headThroughCoralGroup.meets(coralGroup) &&
              headThroughCoralGroup.meets(sceneryGroup));
static_assert(
    std::ranges::all_of(std::array{defaultGroup, itemGroup, headGroup, headThroughCoralGroup,
                                   tentacleGroup, coralGroup, zombieGroup},
                        [](const CollisionGroup& group) { return group.meets(sceneryGroup); }));

}  // namespace gullywump
