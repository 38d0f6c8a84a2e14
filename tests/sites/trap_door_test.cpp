/*
 * Tests levers that set rocks or a log free when the hero's head has touched them and moves off.
 * The first test uses a small level of its own to pin down when a lever fires and that it fires
 * once; the second works the real doors of Crab Cake Reef, telling what each should release from
 * what should stay.
 */
#include "play/actors/seed.h"
#include "props/rock.h"
#include "tests/support/shortcuts.h"

namespace gullywump {
namespace {

using namespace shortcuts;
using namespace testing;

bool isLoose(const GameObject& object) {
    return object.body() != nullptr && object.body()->type == BodyType::dynamic;
}

TEST(TrapDoor, FiresOnceWhenTheHeadLeavesItAndForNothingElse) {
    TestGame game;
    game.openLevel({-150, -40}, R"(
        { make = "newTwig", ID = "lever", ptype = "kinematic", x = 0, y = 50, rotation = 90 },
        { make = "newRock", ID = "rock", rockType = "F", x = 700, y = 0 })",
                   R"(trapDoor = [{ twig = "lever", swing = -90, rockType = "F" }])");
    const GameObject& lever = game.byID("lever");
    const GameObject& rock = game.byID("rock");

    // A seed on the lever, then the hero above it so that just his tentacles reach it: neither may
    // fire it.
    newSeed(game.screen(), {{0, 0}});
    game.frames(30);
    teleportHero(game, {0, -20});
    game.frames(3);
    teleportHero(game, {-150, -40});
    game.frames(3);
    EXPECT_FALSE(isLoose(rock)) << "after a seed and the tentacles";

    for (int pull = 0; pull < 2; ++pull) {
        teleportHero(game, lever.position());
        game.frames(1);
        // On the first pull the rock is still fixed here, since it is the leaving that fires. On
        // the second it is already loose.
        EXPECT_EQ(isLoose(rock), pull > 0) << "while the head is on it";
        teleportHero(game, {-300, 0});
        game.frames(1);
        EXPECT_TRUE(isLoose(rock));
        game.frames(30);
        // The lever turns from 90 by the swing of -90 to 0. It is still at 0 after the second
        // pull, so it did not swing again.
        EXPECT_NEAR(lever.rotation(), 0, 0.01);
    }
    EXPECT_GT(rock.y(), 100);
    EXPECT_GT(std::abs(rock.rotation()), 90) << "the kick sets it spinning";
    EXPECT_EQ(rock.stuck, Stuck::never);
}

// One lever of a level and what it should do. The approach is an offset from the lever, and the
// count is of the objects it holds fixed until then.
struct Door {
    std::string level;
    std::string lever;
    Vec2 approach;  ///< Open water, from the lever.
    float lastRotation;
    std::string frees;  ///< A rock type, or the log's name.
    int staticOnes;
};

class DoorsOfCrabCakeReef : public TestWithParam<Door> {};

TEST_P(DoorsOfCrabCakeReef, OpenToANudgeAndLetGoWhatTheyHold) {
    const Door& door = GetParam();
    TestGame game;
    game.scene(door.level);
    clearAway(game, {ActorType::crab, ActorType::urchin});

    std::vector<const GameObject*> held;
    std::vector<const GameObject*> fixed;
    for (const GameObject& object : game.screen().objects()) {
        const auto* rock = dynamic_cast<const Rock*>(&object);
        // Leaves out what is loose from the start, and anything that is neither a rock nor a log.
        if (isLoose(object) || (rock == nullptr && object.actorType != ActorType::Log)) continue;
        // Rocks are matched by their one-letter type, so a door frees all of that type; a log is
        // matched by its ID.
        const std::string name = rock != nullptr ? std::string(1, rock->stype) : object.ID;
        (name == door.frees ? held : fixed).push_back(&object);
    }
    // Also makes sure that held[0] exists for the checks below.
    ASSERT_THAT(held, SizeIs(door.staticOnes));

    const GameObject& lever = game.byID(door.lever);
    const Vec2 start = lever.position() + door.approach;
    teleportHero(game, start);
    game.frames(1);
    ASSERT_FALSE(isLoose(*held[0]));
    // Swims through the lever to a point 30 beyond it, on the side away from the approach. For
    // {60, -160} that is about 11 to the left of it and 28 below. The swim back then takes the
    // head off it, which is what opens the door.
    game.swimTo(lever.position() - withLength(door.approach, 30), 60);
    game.swimTo(start, 30);
    game.frames(30);

    EXPECT_NEAR(lever.rotation(), door.lastRotation, 0.01);
    EXPECT_THAT(held, Each(Pointee(Truly(isLoose))));
    EXPECT_THAT(fixed, Each(Pointee(Not(Truly(isLoose)))));
    // A freed log may be picked up by the hero, a freed rock may not.
    EXPECT_EQ(held[0]->stuck != Stuck::never, held[0]->actorType == ActorType::Log);
}

// Level and freed type together name a test, which keeps the two doors of scn_level7_8 apart.
INSTANTIATE_TEST_SUITE_P(, DoorsOfCrabCakeReef,
                         Values(Door{"scn_level7_1", "lever", {60, -160}, -240, "F", 8},
                                Door{"scn_level7_2", "lever", {60, -160}, -240, "F", 11},
                                Door{"scn_level7_5", "lever", {60, -160}, -240, "F", 28},
                                Door{"scn_level7_6", "lever", {160, 30}, -195, "gate", 1},
                                Door{"scn_level7_8", "lowLever", {60, -160}, -240, "F", 10},
                                Door{"scn_level7_8", "penLever", {-70, -130}, 225, "D", 25}),
                         [](const auto& each) { return each.param.level + each.param.frees; });

}  // namespace
}  // namespace gullywump
