/*
 * Drops a seed or an urchin above each tight spot that a level depends on, and sees whether it
 * gets through by itself. Every passage is tried five times, with a different random seed,
 * starting place and rotation, and the number of successes is compared with what its kind of
 * traveller must manage.
 */
#include "play/actors/seed.h"
#include "play/actors/urchin.h"
#include "tests/support/shortcuts.h"

namespace gullywump {
namespace {

using namespace shortcuts;
using namespace testing;

// The traveller is dropped at the first point and has passed once its position lies in the box,
// given as left, top, right and bottom.
struct Passage {
    std::string name;
    std::string level;
    ActorType traveller;
    Vec2 from;
    Box beyond;
};

class NarrowPlaces : public TestWithParam<Passage> {};

// Dropped a little differently each time, and under other gusts.
TEST_P(NarrowPlaces, LetThroughWhatTheLevelNeeds) {
    const Passage& passage = GetParam();
    int passed = 0;
    for (int i = 0; i < 5; ++i) {
        TestGame game({.seed = static_cast<std::uint32_t>(i)});
        game.scene(passage.level);
        // Comes before the traveller is made, as seeds are among the kinds removed.
        clearAway(game, {ActorType::seed, ActorType::starfish, ActorType::plantcenter,
                         ActorType::crab, ActorType::coralHead});
        // The five tries start at -20, -10, 0, 10 and 20 from the given point, turned by 0, 37,
        // 74, 111 and 148 degrees.
        const Vec2 at = passage.from + Vec2{static_cast<float>(10 * i - 20), 0};
        // The cast gives both branches a common type; a Seed and an urchin could not otherwise
        // share one conditional.
        GameObject& traveller = passage.traveller == ActorType::seed
                                    ? static_cast<GameObject&>(newSeed(game.screen(), {at}))
                                    : newUrchin(game.screen(), {at});
        traveller.setRotation(static_cast<float>(37 * i));
        const auto isThrough = [&] { return passage.beyond.contains(traveller.position()); };
        if (game.runUntil(isThrough, 1600)) ++passed;
    }
    // Now and then an urchin lands broadside, and wedges.
    EXPECT_GE(passed, passage.traveller == ActorType::urchin ? 3 : 5);
}

INSTANTIATE_TEST_SUITE_P(, NarrowPlaces,
                         Values(Passage{"SeedIntoTheShrine",
                                        "scn_level5_8",
                                        ActorType::seed,
                                        {-355, 130},
                                        {-480, 230, -250, 382}},
                                Passage{"UrchinIntoTheCage",
                                        "scn_level6_8",
                                        ActorType::urchin,
                                        {-520, 40},
                                        {-640, 160, -370, 382}},
                                Passage{"SeedOutOfTheCage",
                                        "scn_level6_8",
                                        ActorType::seed,
                                        {-520, 250},
                                        {-900, 300, -680, 382}}),
                         [](const auto& each) { return each.param.name; });

}  // namespace
}  // namespace gullywump
