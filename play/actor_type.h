#pragma once

#include <string_view>

namespace gullywump {

/// What a kind is to the others. The actors, and the tools that look at them, go by these rather
/// than by lists of kinds.
struct ActorTraits {
    bool isFood = false;      ///< A grip circle eats it.
    bool cuts = false;        ///< A grip circle that it touches is cut off.
    bool isPrey = false;      ///< A bubble shot captures it.
    bool isFoothold = false;  ///< A zombie crab's leg takes hold of it.
    bool isClutter = false;   ///< Solid, and pushed aside by a head unless its body is static.
    bool roams = false;       ///< It moves about by itself.
};

// Every kind, and what it is. A new kind needs a line here, and code elsewhere only for what it
// does that no trait says.
// clang-format off
#define GULLYWUMP_ACTOR_TYPES(TYPE)                                                               \
    TYPE(none)                                                                                    \
    TYPE(jellyfish,       .roams = true)                                                          \
    TYPE(tent)                                                                                    \
    TYPE(bubbleShot,      .roams = true)                                                          \
    TYPE(seed)                                                                                    \
    TYPE(starterSeed)                                                                             \
    TYPE(coralHead,       .isFoothold = true)                                                     \
    TYPE(coralDead)                                                                               \
    TYPE(geo)                                                                                     \
    TYPE(plankton,        .isFood = true, .roams = true)                                          \
    TYPE(pepperplankton,  .isFood = true, .roams = true)                                          \
    TYPE(planktonfactory)                                                                         \
    TYPE(starfish,        .roams = true)                                                          \
    TYPE(urchin,          .cuts = true, .isPrey = true)                                           \
    TYPE(barnacle,        .cuts = true, .isFoothold = true)                                       \
    TYPE(lava,            .cuts = true, .roams = true)                                            \
    TYPE(volcano,         .isFoothold = true)                                                     \
    TYPE(dormatclam,      .isClutter = true)                                                      \
    TYPE(clam,            .cuts = true, .isClutter = true)                                        \
    TYPE(crab,            .cuts = true, .isPrey = true, .roams = true)                            \
    TYPE(zombie,          .cuts = true, .roams = true)                                            \
    TYPE(crabfoot)                                                                                \
    TYPE(crabWheel)                                                                               \
    TYPE(wall)                                                                                    \
    TYPE(seafloor,        .isFoothold = true)                                                     \
    TYPE(sky)                                                                                     \
    TYPE(plantcenter,     .isClutter = true)                                                      \
    TYPE(seaweed,         .isClutter = true)                                                      \
    TYPE(pinwheel1,       .isClutter = true)                                                      \
    TYPE(pinwheel2,       .isClutter = true)                                                      \
    TYPE(rock,            .isFoothold = true, .isClutter = true)                                  \
    TYPE(twig,            .isClutter = true)                                                      \
    TYPE(Log,             .isClutter = true)                                                      \
    TYPE(Pillar,          .isClutter = true)                                                      \
    TYPE(Roof,            .isClutter = true)                                                      \
    TYPE(Stairs,          .isClutter = true)                                                      \
    TYPE(shadow)
// clang-format on

/// The kind tags that contact handlers and scans go by.
enum class ActorType {
#define GULLYWUMP_ENUMERATOR(name, ...) name,
    GULLYWUMP_ACTOR_TYPES(GULLYWUMP_ENUMERATOR)
#undef GULLYWUMP_ENUMERATOR
};

constexpr std::string_view nameOf(ActorType type) {
#define GULLYWUMP_NAME(name, ...) #name,
    constexpr std::string_view names[] = {GULLYWUMP_ACTOR_TYPES(GULLYWUMP_NAME)};
#undef GULLYWUMP_NAME
    return names[static_cast<int>(type)];
}

constexpr ActorTraits traitsOf(ActorType type) {
#define GULLYWUMP_TRAITS(name, ...) ActorTraits{__VA_ARGS__},
    constexpr ActorTraits traits[] = {GULLYWUMP_ACTOR_TYPES(GULLYWUMP_TRAITS)};
#undef GULLYWUMP_TRAITS
    return traits[static_cast<int>(type)];
}

}  // namespace gullywump
