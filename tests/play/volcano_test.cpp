/*
 * Counts frames to check when a volcano throws its blobs, and how a blob of lava ends. The
 * eruption tests read the level's timeCounter or count the lava, while the blob tests hold
 * Handles, which turn false once the blob is gone.
 */
#include "play/actors/volcano.h"
#include "tests/play/open_sea.h"

namespace gullywump {
namespace {

using namespace testing;

TEST(Eruptions, ABlobComesEveryFiveFramesAndLaterEruptionsAreOneShorter) {
    OpenSea sea;
    newVolcano(sea.screen(),
               {.at = {0, 320}, .interval = 100, .eruptTarget = 3, .numEruptions = 2});
    std::vector<int> births;
    for (int frame = 0; frame < 350; ++frame) {
        sea.frames(1);
        for (GameObject* blob : sea.all(ActorType::lava)) {
            births.push_back(sea.level()->timeCounter);
            EXPECT_THAT(blob->position(), IsNear(Vec2{-7, 275}, 0.01));
            // Removed in the frame it is seen, so that no blob is counted twice.
            blob->setRemovalFlag(true);
        }
    }
    // Three blobs come from 104 on and two from 204 on. The run goes on to 350, past the 304 at
    // which a third eruption would show.
    EXPECT_THAT(births, ElementsAre(104, 109, 114, 204, 209));
}

TEST(Eruptions, OneMayOvershootTenBlobsButNoneStartsWhileThereAreTen) {
    OpenSea sea;
    newVolcano(sea.screen(), {.at = {0, 320}, .interval = 80, .eruptTarget = 12, .pull = 5});
    // At the pace seen above, twelve blobs are out by about frame 139. The eruptions due at 160
    // and 240 find them all there, as none has yet lived 301 frames.
    sea.frames(310);
    EXPECT_EQ(sea.count(ActorType::lava), 12);
}

TEST(LavaBlob, ItRisesToTheSurfaceOrIsThrownAtAWallAndGoes) {
    OpenSea sea;
    const Handle<Lava> rising = newLava(sea.screen(), {{0, 100}});
    const Handle<Lava> thrown = newLava(sea.screen(), {{1100, 300}, 0, {30, 0}});
    EXPECT_TRUE(sea.runUntil([&] { return !thrown; }, 30));
    EXPECT_TRUE(sea.runUntil([&] { return !rising; }, 250));
}

TEST(LavaBlob, OneThatSinksBurnsOutAfter301UnpausedFrames) {
    OpenSea sea;
    const Handle<Lava> blob = newLava(sea.screen(), {{0, 300}, 5});
    sea.screen().pauseGame(true);
    sea.frames(50);
    sea.screen().pauseGame(false);
    sea.frames(300);
    // By now 350 frames have passed, but the 50 paused ones do not count.
    ASSERT_TRUE(blob);
    EXPECT_FALSE(blob->removeFlag);
    sea.frames(2);
    EXPECT_FALSE(blob);
}

}  // namespace
}  // namespace gullywump
