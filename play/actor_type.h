#pragma once

#include <string_view>

namespace gullywump {

// clang-format off
#define GULLYWUMP_ACTOR_TYPES(TYPE)                                                               \
    TYPE(none)                                                                                    \
    TYPE(jellyfish) TYPE(tent) TYPE(bubbleShot)                                                   \
    TYPE(seed) TYPE(starterSeed) TYPE(coralHead) TYPE(coralDead) TYPE(geo)                        \
    TYPE(plankton) TYPE(pepperplankton) TYPE(planktonfactory) TYPE(starfish)                      \
    TYPE(urchin) TYPE(barnacle) TYPE(lava) TYPE(volcano) TYPE(dormatclam) TYPE(clam)              \
    TYPE(crab) TYPE(zombie) TYPE(crabfoot) TYPE(crabWheel)                                        \
    TYPE(wall) TYPE(seafloor) TYPE(sky) TYPE(plantcenter) TYPE(seaweed)                           \
    TYPE(pinwheel1) TYPE(pinwheel2)                                                               \
    TYPE(rock) TYPE(twig) TYPE(Log) TYPE(Pillar) TYPE(Roof) TYPE(Stairs) TYPE(shadow)
// clang-format on

/// The kind tags that contact handlers and scans go by.
enum class ActorType {
#define GULLYWUMP_ENUMERATOR(name) name,
    GULLYWUMP_ACTOR_TYPES(GULLYWUMP_ENUMERATOR)
#undef GULLYWUMP_ENUMERATOR
};

constexpr std::string_view nameOf(ActorType type) {
#define GULLYWUMP_NAME(name) #name,
    constexpr std::string_view names[] = {GULLYWUMP_ACTOR_TYPES(GULLYWUMP_NAME)};
#undef GULLYWUMP_NAME
    return names[static_cast<int>(type)];
}

}  // namespace gullywump
