/*
 * Builds a blade of seaweed from its type letter. The letter picks a row of the table, which gives
 * the size and the collision outline, and also spells the object's name and picture file. Each
 * blade starts as a picture, and only a physical one is then given a body.
 */
#include "props/seaweed.h"

namespace gullywump {
namespace {

struct Blade {
    // Of the picture. Outline points lie on both sides of zero on the same scale: A is 36 by 86,
    // and its points span -16 to 16 and -35 to 39.
    Size size;
    Outline outline;
};

// clang-format off
constexpr std::array<Blade, seaWeedTypes.size()> blades{{
    /* A */ {{36, 86},  polygon({{-2, 39}, {-16, -3}, {-4, -35}, {6, -33}, {16, -13}, {5, 36}})},
    /* B */ {{70, 128}, polygons({{{0, 60}, {-33, -8}, {-9, -50}, {18, -48}, {32, 5}, {8, 59}},
                                  {{-6, -38}, {-18, -49}, {-9, -61}, {3, -55}}})},
    /* C */ {{76, 125}, polygons({{{1, 57}, {-7, 46}, {-12, -15}, {-4, -58}, {12, -58}, {34, 13},
                                   {17, 52}},
                                  {{-37, 9}, {11, -3}, {35, 16}, {7, 35}}})},
    /* D */ {{36, 86},  polygon({{-5, 38}, {-17, -13}, {-6, -35}, {7, -41}, {16, -3}, {3, 39}})},
    /* E */ {{18, 44},  polygon({{-7, 18}, {-8, -22}, {8, -11}, {1, 19}})},
    /* F */ {{32, 87},  polygon({{-8, 38}, {-15, 17}, {-13, -13}, {9, -40}, {14, -39}, {14, 4},
                                 {-3, 40}})},
    /* G */ {{40, 94},  polygon({{-2, 45}, {-19, -17}, {-8, -39}, {11, -45}, {17, -3}, {6, 42}})},
    /* H */ {{32, 147}, polygon({{-2, 70}, {-12, -55}, {-2, -71}, {6, -70}, {14, -16}, {8, 66}})},
    /* I */ {{41, 68},  polygon({{-5, 29}, {-19, 9}, {-10, -25}, {-1, -32}, {19, -12}, {2, 29}})},
    /* J */ {{35, 85},  polygon({{-4, 39}, {-18, -38}, {-12, -40}, {15, -33}, {9, 41}})},
    /* K */ {{21, 88},  polygon({{-2, 41}, {-14, -1}, {-11, -40}, {-6, -40}, {11, -8}, {10, 21}})},
    /* L */ {{54, 125}, polygon({{-3, 59}, {-25, 28}, {-21, -29}, {9, -60}, {23, 13}})},
    /* M */ {{54, 125}, polygon({{1, 58}, {-24, 13}, {-8, -60}, {20, -27}, {25, 29}})},
}};
// clang-format on

constexpr Material bladeMaterial{.density = 0.1F, .friction = 0.1F, .bounce = 0.4F};

}  // namespace

GameObject& newSeaWeed(GameScreen& screen, const SeaWeedParameters& parameters) {
    // 'C' - 'A' is 2, the third row, so rows must stay in letter order. A letter outside the table
    // makes `at` throw.
    const auto& [size, outline] = blades.at(parameters.seaWeedType - 'A');
    const std::string name = std::string("seaweed") + parameters.seaWeedType;
    // Type C with an `adjust` of "x" shows "seaweedCx.png" but keeps the name "seaweedC" and the
    // size and outline of C.
    GameObject& blade = newPiece(screen, {.identity = {ActorType::seaweed, parameters.at, name},
                                          .picture = name + parameters.adjust + ".png",
                                          .size = size});
    if (parameters.isPhysical) {
        // The damping slows both drift and spin, so that a light blade comes to rest after a push.
        blade.addBody({.outline = outline,
                       .material = bladeMaterial,
                       .group = tentacleGroup,
                       .damping = {.linear = 5, .angular = 5}});
    }
    return blade;
}

}  // namespace gullywump
