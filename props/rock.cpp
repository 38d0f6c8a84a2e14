/*
 * Makes a rock from its type letter. The letter finds a row in a table of picture sizes, densities
 * and outlines, and also forms the picture's file name. A rock with an `adjust` suffix gets a
 * different picture of the same size and no body from this constructor.
 */
#include "props/rock.h"

namespace gullywump {
namespace {

struct Shape {
    Size size;      ///< Of the picture, in logical units.
    float density;  ///< As in `Material`.
    Outline outline;
};

// clang-format off
constexpr std::array<Shape, rockTypes.size()> shapes{{
    /* A */ {{121, 147}, 10, polygon({{-43, 65}, {-53, 52}, {-52, -63}, {-45, -71}, {49, -64},
                                      {57, -55}, {57, 60}, {48, 67}})},
    /* B */ {{165, 93},  10, polygon({{-70, 40}, {-79, 31}, {-78, -38}, {-64, -46}, {76, 4},
                                      {80, 12}, {77, 39}, {69, 43}})},
    /* C */ {{123, 174}, 10, polygons({{{-52, 78}, {-57, 69}, {-46, 22}, {45, 22}, {54, 71},
                                        {45, 79}, {-1, 86}},
                                       {{-45, 29}, {-60, -73}, {-51, -84}, {53, -77}, {58, -66},
                                        {43, 31}}})},
    /* D */ {{63, 55},   3,  polygon({{-26, 20}, {-29, 12}, {-7, -21}, {4, -23}, {27, 17},
                                      {22, 25}})},
    /* E */ {{158, 68},  10, polygon({{-61, 31}, {-69, 25}, {-77, -18}, {-71, -27}, {63, -31},
                                      {71, -26}, {74, 15}, {56, 28}})},
    /* F */ {{40, 42},   3,  polygon({{-8, 17}, {-14, 13}, {-18, -13}, {-13, -19}, {11, -16},
                                      {16, -8}, {17, 13}, {10, 18}})},
    /* G */ {{165, 93},  10, polygon({{-75, 45}, {-79, 38}, {-80, 9}, {-66, -1}, {67, -47},
                                      {78, -37}, {77, 37}, {66, 42}})},
    /* H */ {{147, 99},  10, polygon({{-66, 42}, {-72, 32}, {-50, -39}, {-36, -48}, {60, -45},
                                      {68, -35}, {69, 36}, {57, 45}})},
    /* I */ {{244, 70},  10, polygons({{{-109, 32}, {-121, -20}, {-117, -26}, {-3, -31}, {-5, 29}},
                                       {{-10, 28}, {-7, -33}, {110, -25}, {116, -18}, {114, 26},
                                        {101, 33}}})},
}};
// clang-format on

std::string nameOfRock(char rockType) { return std::string("rock") + rockType; }

}  // namespace

Rock::Rock(GameScreen& screen, const RockParameters& parameters)
    : GameObject(screen, {ActorType::rock, parameters.at, nameOfRock(parameters.rockType)}),
      stype(parameters.rockType) {
    // 'A' gives row 0 and 'C' row 2. A letter outside the table, a lower-case one included, makes
    // `at` throw. The names refer to the row itself, so nothing is copied.
    const auto& [size, density, outline] = shapes.at(stype - 'A');
    // Type C without a suffix shows "rockC.png", and a suffix goes between the letter and the
    // ending.
    showPicture(nameOfRock(stype) + parameters.adjust + ".png", size);
    if (parameters.adjust.empty()) {
        // The caller picks the body type, while friction and bounce are the same for each rock.
        addBody({.type = parameters.ptype,
                 .outline = outline,
                 .material = {.density = density, .friction = 0.6F, .bounce = 0.2F},
                 .group = sceneryGroup});
    }
}

Rock& newRock(GameScreen& screen, const RockParameters& parameters) {
    return make<Rock>(screen, parameters);
}

}  // namespace gullywump
