/*
 * Runs a clam through its cycle by frame count and reads its state from two sides: the actor type
 * its parts carry, and the angle between its two limbs.
 */
#include "play/actors/giant_clam.h"
#include "tests/play/open_sea.h"

namespace gullywump {
namespace {

using namespace testing;

TEST(Clam, ItFallsOpenThenSnapsShutForAHundredFramesOverAndOver) {
    OpenSea sea;
    const GiantClam& clam = newGiantClam(sea.screen(), {0, 340});
    const auto gape = [&] { return clam.limbs[1]->rotation() - clam.limbs[0]->rotation(); };
    for (int cycle = 0; cycle < 2; ++cycle) {
        // One cycle lasts shutTime + 100 frames. The type changes on frame shutTime, holds through
        // the 99 frames after it and is dropped on the next, which is where the second cycle
        // starts counting.
        sea.frames(clam.shutTime - 1);
        EXPECT_EQ(sea.count(ActorType::dormatclam), 3);
        EXPECT_GT(gape(), 90);
        sea.frames(1);
        EXPECT_EQ(sea.count(ActorType::clam), 3);
        sea.frames(99);
        EXPECT_EQ(sea.count(ActorType::clam), 3);
        EXPECT_LT(gape(), 10);
        sea.frames(1);
        EXPECT_EQ(sea.count(ActorType::clam), 0);
    }
}

TEST(Clam, ItOpensEvenWhenSetLowInTheSand) {
    OpenSea sea;
    const GiantClam& clam = newGiantClam(sea.screen(), {0, 356});
    sea.frames(clam.shutTime - 1);
    EXPECT_GT(clam.limbs[1]->rotation() - clam.limbs[0]->rotation(), 45);
}

}  // namespace
}  // namespace gullywump
