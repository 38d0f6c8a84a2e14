/*
 * Opens small levels with one setting or key changed and watches which creatures move, and where
 * to. The chase test looks first at the targets that were set and then at the distance covered, so
 * a target that is set but not followed fails as well.
 */
#include "props/plant_center.h"
#include "tests/support/shortcuts.h"

namespace gullywump {
namespace {

using namespace shortcuts;
using namespace testing;

TEST(Chasers, CrabsAndKelpRidersEachGoForTheHeroOnlyUnderTheirOwnVariant) {
    for (const std::string variant : {"crabChase", "kelpRider"}) {
        SCOPED_TRACE(variant);
        TestGame game;
        game.openLevel({0, 220}, R"({ make = "newRedCrab", ID = "red", x = 90, y = 362 },
                                    { make = "newJumpingCrab", ID = "jumper", x = 900, y = 340 },
                                    { make = "kelp4", ID = "ridden", x = -700, y = 0 },
                                    { make = "kelp2", ID = "bare", x = 600, y = 0 })",
                       variant + " = true");
        const bool crabsChase = variant == "crabChase";
        for (const char* crab : {"red", "jumper"}) {
            EXPECT_EQ(static_cast<ChasingCrab&>(game.byID(crab)).getTarget.get() == &game.hero(),
                      crabsChase);
        }
        const auto& ridden = static_cast<PlantCenter&>(game.byID("ridden"));
        EXPECT_EQ(ridden.rider->getTarget.get() == &game.hero(), !crabsChase);

        // Under kelpRider the crab must not pass x 50, so this wait runs its full 90 frames. With
        // the 60 that follow, the ridden kelp has 150 frames in which to come from -700 past -600.
        EXPECT_EQ(game.runUntil([&] { return game.byID("red").x() < 50; }, 90), crabsChase);
        game.frames(60);
        EXPECT_EQ(ridden.x() > -600, !crabsChase);
        EXPECT_NEAR(game.byID("bare").x(), 600, 60);
    }
}

TEST(BouyancyOverride, SinksAPlantThatWouldRise) {
    TestGame game;
    game.openLevel({}, R"(
        { make = "kelp2", ID = "light", x = -500, y = 0 },
        { make = "kelp2", ID = "heavy", x = 500, y = 0, bouyancyOverride = -25 })");
    game.frames(200);
    // y grows downwards, so the light plant has risen and the heavy one has sunk.
    EXPECT_LT(game.byID("light").y(), -20);
    EXPECT_GT(game.byID("heavy").y(), 200);
}

}  // namespace
}  // namespace gullywump
