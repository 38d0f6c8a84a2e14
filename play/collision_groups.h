#pragma once

#include "engine/physics/physics_node.h"

namespace gullywump {

// Everything touches everything, except: tentacles never touch tentacles, coral or zombies;
// coral never touches coral; zombies never touch items or zombies.
constexpr CollisionGroup defaultGroup{.category = 1, .mask = 0xFFFF};
constexpr CollisionGroup itemGroup{.category = 2, .mask = 15};
constexpr CollisionGroup headGroup{.category = 4, .mask = 31};
/// The head once he may swim through coral, and so through all that shares its category.
constexpr CollisionGroup headThroughCoralGroup{.category = 4, .mask = 23};
constexpr CollisionGroup tentacleGroup{.category = 8, .mask = 7};
constexpr CollisionGroup coralGroup{.category = 8, .mask = 23};
constexpr CollisionGroup zombieGroup{.category = 16, .mask = 15};
constexpr CollisionGroup sceneryGroup{.category = 15, .mask = 31};

}  // namespace gullywump
