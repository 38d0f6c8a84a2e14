/*
 * Drops a seed on the seafloor, the waves and an invisible wall in turn, and checks where it comes
 * to rest. Gravity is pointed at the boundary under test, so one loop serves for down, up and
 * sideways.
 */
#include "props/boundaries.h"
#include "play/actors/seed.h"
#include "tests/play/open_sea.h"

namespace gullywump {
namespace {

using namespace testing;

TEST(Boundaries, EachIsSolidJustWhereItShouldBe) {
    constexpr float seedRadius = 10;
    struct Case {
        std::function<void(GameScreen&)> build;
        Vec2 gravity;
        Vec2 face;  ///< Where a seed that falls from the origin meets it.
    };
    const Case cases[] = {{[](GameScreen& screen) {
                               // Built 250 to the side of the seed's path, so its solid part has
                               // to reach that far.
                               newSeafloor(screen, {250, 100});
                           },
                           {0, 10},
                           {0, 82}},
                          {[](GameScreen& screen) {
                               newSeawaves(screen, {190, -50}, 1);
                           },
                           {0, -10},
                           {0, -51}},
                          {[](GameScreen& screen) {
                               // The face expected is at the very x given here, so that x is the
                               // wall's near side and not its middle.
                               newInvisibleWall(screen, {60, -10}, {5, 99});
                           },
                           {10, 0},
                           {60, 0}}};
    for (const auto& [build, gravity, face] : cases) {
        OpenSea sea;
        sea.stiffenHero();
        build(sea.screen());
        sea.screen().physics.setGravity(gravity);
        const Handle<Seed> seed = newSeed(sea.screen(), {});
        sea.frames(120);
        // The seed's centre stops one radius short of the face. For the seafloor that is 82 - 10,
        // so y 72; for the waves, where gravity is negative, -51 + 10, so y -41.
        EXPECT_THAT(seed->position(), IsNear(face - withLength(gravity, seedRadius), 1));
    }
}

}  // namespace
}  // namespace gullywump
