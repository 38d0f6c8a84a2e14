/*
 * Checks that a barnacle swallows a seed sinking onto it before any coral can grow, and that its
 * four pictures keep turning during a pause.
 */
#include "play/actors/barnacle.h"
#include "play/actors/seed.h"
#include "tests/play/open_sea.h"

namespace gullywump {
namespace {

using namespace testing;

TEST(Barnacles, TheyEatSeedsAndNothingGrows) {
    OpenSea sea;
    newBarnacle(sea.screen(), {0, 100});
    const Handle<Seed> seed = newSeed(sea.screen(), {{0, 0}});
    sea.frames(60);
    EXPECT_FALSE(seed);
    EXPECT_EQ(sea.count(ActorType::coralHead), 0);
}

TEST(Barnacles, TheyShowEachPictureForThreeFramesEvenWhilePaused) {
    OpenSea sea;
    const GameObject& barnacle = newBarnacle(sea.screen(), {0, 100});
    sea.screen().pauseGame(true);
    // Each digit is one frame. The first picture is seen only twice at the start, and the run
    // after 4 proves that the cycle returns to 1.
    for (const char number : std::string("11222333444111")) {
        sea.frames(1);
        EXPECT_THAT(picturesOn(barnacle), ElementsAre(std::string("barny") + number + ".png"));
    }
}

}  // namespace
}  // namespace gullywump
