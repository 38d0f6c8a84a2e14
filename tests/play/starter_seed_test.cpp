/*
 * Grows rings of coral from starter seeds and checks their timing, layout, limits and sound. A
 * ring starts with grow(), waits, and then adds one coral a frame until the ring is complete or
 * the sculpture's capacity is used up. Completion is reported through onComplete, and a spent
 * capacity through the budget's finalCheck().
 */
#include "play/actors/starter_seed.h"
#include "tests/play/open_sea.h"

namespace gullywump {
namespace {

using namespace testing;

// Writes its calls into a string that onComplete also appends to, so one comparison covers which
// calls came, how often and in what order.
struct Budget final : CoralBudget {
    std::string calls;
    void finalCheck() override { calls += "finalCheck "; }
};

TEST(StarterSeeds, ARingGrowsACoralAFrameFromTheSixthHoweverOftenItIsTold) {
    OpenSea sea;
    int completions = 0;
    StarterSeed& seed = newStarterSeed(sea.screen(), {.onComplete = [&] { ++completions; }});
    sea.frames(10);
    seed.grow();
    sea.frames(5);
    EXPECT_EQ(sea.count(ActorType::coralHead), 0);
    // The second grow() comes after five frames and must neither restart the wait nor double the
    // growth: the next three frames, the 6th to the 8th, bring exactly one coral each.
    seed.grow();
    sea.frames(3);
    EXPECT_EQ(sea.count(ActorType::coralHead), 3);
    sea.frames(30);
    EXPECT_EQ(sea.score(), 2100);
    EXPECT_EQ(completions, 1);

    seed.setRemovalFlag(true);
    sea.frames(1);
    EXPECT_EQ(sea.count(ActorType::coralHead), 0);
}

TEST(StarterSeeds, EachStylePlacesItsCoralsAnticlockwiseInItsOwnWay) {
    const std::tuple<RingStyle, Vec2, Vec2> cases[] = {{RingStyle::radiate, {0, -90}, {-90, 0}},
                                                       {RingStyle::normal, {0, -90}, {-90, -9}},
                                                       {RingStyle::sprout, {0, 0}, {-90, 90}}};
    for (const auto& [style, first, second] : cases) {
        OpenSea sea;
        newStarterSeed(sea.screen(), {.ring = {.radius = 100, .divisions = 4, .style = style}})
            .grow();
        // Seven frames yield the corals of the 6th and 7th. The list has the newest first, so
        // corals[1] is the first one grown.
        sea.frames(7);
        const auto corals = sea.all(ActorType::coralHead);
        ASSERT_EQ(corals.size(), 2);
        EXPECT_THAT(corals[1]->position(), IsNear(first, 0.01));
        EXPECT_THAT(corals[0]->position(), IsNear(second, 0.01));
    }
}

TEST(StarterSeeds, GrowthStopsWithTheSculpturesCapacity) {
    // Four divisions make a ring of five corals. Capacity 0 still lets one grow, and 3 cuts the
    // ring short, so onComplete is not called. At 5 both limits are met together and onComplete
    // comes first. At 6 the ring finishes with capacity to spare, so finalCheck is not called.
    const std::tuple<int, int, const char*> cases[] = {{0, 1, "finalCheck "},
                                                       {3, 3, "finalCheck "},
                                                       {5, 5, "onComplete finalCheck "},
                                                       {6, 5, "onComplete "}};
    for (const auto& [capacity, corals, calls] : cases) {
        // Declared before the sea, so it is destroyed after it; the starter seed has a pointer to
        // this budget.
        Budget budget;
        budget.capacity = capacity;
        OpenSea sea;
        newStarterSeed(sea.screen(), {.ring = {.divisions = 4},
                                      .geoObject = &budget,
                                      .onComplete = [&] { budget.calls += "onComplete "; }})
            .grow();
        sea.frames(20);
        EXPECT_EQ(sea.count(ActorType::coralHead), corals);
        EXPECT_EQ(budget.calls, calls);
    }
}

TEST(StarterSeeds, OneIsNeitherSolidNorGrippable) {
    OpenSea sea;
    const Handle<StarterSeed> starter = newStarterSeed(sea.screen(), {});
    EXPECT_EQ(starter->stuck, Stuck::never);
    const Handle<Seed> seed = newSeed(sea.screen(), {{0, -50}});
    sea.frames(45);
    // The seed has fallen about 250 units with x still exactly 0, so nothing on the way stopped it
    // or pushed it aside.
    EXPECT_THAT(seed->position(), IsNear(Vec2{0, 200}, 80));
    EXPECT_EQ(seed->x(), 0);
}

TEST(StarterSeeds, AFloodOfCoralLeavesChannelsForTheFanfareAndTheVoice) {
    OpenSea sea;
    for (int i = 0; i < 10; ++i) newStarterSeed(sea.screen(), {.ring = {.divisions = 36}}).grow();
    // A ring of 36 divisions has 37 corals, and growing from the 6th frame to the 42nd takes 37
    // frames, so ten rings give 370.
    sea.frames(42);
    EXPECT_EQ(sea.count(ActorType::coralHead), 370);
    // Nothing here calls for the fanfare directly; the growth itself has set it off, and it must
    // be heard among all the coral sounds.
    EXPECT_TRUE(sea.isSounding("endmusic.mp3"));
    EXPECT_LT(sea.game.engine.audio.audible().size(), channelCount / 2);
}

}  // namespace
}  // namespace gullywump
