/*
 * Plays the coral sculptures of Atlantis from the seed to the closing scene and checks the
 * catalogue that describes them. Most tests open a level, clear it of what could interfere, put a
 * seed on each sensor and let frames pass. Filled sensors turn seeds into starter seeds; once all
 * are filled the view zooms out, the clock stops and rings of coral heads grow. The tests then
 * count actors by type, or read the scale, the texts and the scores. The last test feeds the
 * reader damaged catalogue text.
 */
#include <fstream>

#include "sites/site8/coral_sculpture.h"

#include "app/scene_names.h"
#include "tests/support/shortcuts.h"
#include "tools/playtest/temporary_folder.h"

namespace gullywump {
namespace {

using namespace shortcuts;
using namespace testing;

constexpr const char* advice = "Restart the job. ";
// The level's clock is expected to stand at this count once the sculpture has bloomed, and the
// zoom to begin one frame later.
constexpr int framesToCheck = 15;

/// A level of Atlantis with so many coral heads, and nothing left in it that could change that.
CoralSculpture& openAtlantis(TestGame& game, int number, int corals) {
    game.scene(levelScene(8, number));
    clearAway(game, {ActorType::coralHead, ActorType::seed, ActorType::starfish, ActorType::zombie,
                     ActorType::crab});
    for (int i = 0; i < corals; ++i) newCoral(game.screen(), {.at = {1150, -190}});
    game.frames(1);
    // The cast relies on ActorType::geo marking sculptures. The reference is to an object of the
    // scene, so it is good while that scene stays open.
    return static_cast<CoralSculpture&>(*game.all(ActorType::geo).at(0));
}

// Each seed lies exactly on its sensor's centre, so one pass fills the whole sculpture.
void sow(TestGame& game, const CoralSculpture& sculpture) {
    for (const auto& sensor : sculpture.sensors) {
        newSeed(game.screen(), {sensor.body.position()});
    }
}

// One row of the table below. The count after includes the heads that were there before: in level
// 1, three heads become 45 and miss the goal, while four become 56 and reach it.
struct Harvest {
    int level;
    int before;
    int after;
    bool completesJob;
};

class Sculptures : public TestWithParam<Harvest> {};

TEST_P(Sculptures, GrowAsMuchAsThePlayerHasEarned) {
    const auto [level, before, after, completesJob] = GetParam();
    TestGame game;
    const CoralSculpture& sculpture = openAtlantis(game, level, before);
    teleportHero(game, sculpture.position());
    sow(game, sculpture);
    // Long enough for the frames up to the zoom and for the zoom itself, which takes about 90.
    game.frames(150);
    EXPECT_EQ(game.screen().count(ActorType::coralHead), after);
    EXPECT_EQ(game.level()->jobComplete, completesJob);
    if (!completesJob) {
        EXPECT_THAT(game.texts(), Contains(advice));
    }
    EXPECT_THAT(game.screen().position(), IsNear(game.level()->setup.view.value(), 0.01));
}

// For each: one head too few, just enough, and plenty for the whole figure.
constexpr Harvest harvests[] = {
    {1, 3, 45, false},
    {1, 4, 56, true},
    {1, 20, 20 + 12 + 73, true},  //
    {2, 3, 55, false},
    {2, 4, 66, true},
    {2, 20, 20 + 20 + 93, true},  //
    {3, 4, 79, false},
    {3, 5, 90, true},
    {3, 20, 20 + 30 + 126, true},  //
    {4, 4, 69, false},
    {4, 5, 80, true},
    {4, 20, 20 + 24 + 198, true},  //
    {5, 4, 99, false},
    {5, 5, 110, true},
    {5, 20, 20 + 54 + 122, true},  //
    {6, 4, 91, false},
    {6, 5, 102, true},
    {6, 20, 20 + 42 + 141, true},  //
    {7, 0, 148, true},
    {7, 20, 20 + 144 + 64, true},  //
    {8, 0, 368, true},
};

// GoogleTest wants unique names of letters, digits and underscores. Level and starting count
// together are enough, since no pair of them is repeated in the table.
INSTANTIATE_TEST_SUITE_P(, Sculptures, ValuesIn(harvests), [](const auto& each) {
    return levelScene(8, each.param.level) + "_from_" + std::to_string(each.param.before);
});

TEST(Sculpture, ASensorTakesOneSeedAndNothingGrowsUntilAllAreFilled) {
    TestGame game;
    const CoralSculpture& sculpture = openAtlantis(game, 1, 0);
    const Vec2 socket = sculpture.sensors[0].body.position();
    // The hero on the socket must not count as a seed, so the sensor is still inactive after he
    // has left.
    teleportHero(game, socket);
    game.frames(5);
    teleportHero(game, {-900, 0});
    EXPECT_FALSE(sculpture.sensors[0].active);

    // Two seeds on one socket: the first becomes the starter seed and passes on its coral type,
    // the second stays a plain seed.
    for (int i = 0; i < 2; ++i) newSeed(game.screen(), {socket, 'G'});
    game.frames(1);
    EXPECT_EQ(game.screen().count(ActorType::seed), 1);
    ASSERT_THAT(game.all(ActorType::starterSeed), SizeIs(1));
    EXPECT_EQ(static_cast<Seed*>(game.all(ActorType::starterSeed)[0])->coralType, 'G');

    // Four times framesToCheck, so a check that overlooked the empty sensors would have started
    // the growth and the zoom by now.
    game.frames(60);
    EXPECT_EQ(game.screen().count(ActorType::coralHead), 0);
    EXPECT_EQ(game.screen().scale().x, 1);
}

TEST(Sculpture, OneSeedBetweenTwoSensorsFillsBoth) {
    TestGame game;
    const CoralSculpture& sculpture = openAtlantis(game, 7, 0);
    const Vec2 corner = sculpture.sensors[0].body.position();
    const Vec2 centre = sculpture.sensors[4].body.position();
    // Less than 35 apart, the two centres are each under 17.5 from a seed placed midway.
    ASSERT_LT(distance(corner, centre), 35);
    teleportHero(game, {-900, 0});

    newSeed(game.screen(), {(corner + centre) / 2, 'C'});
    game.frames(1);
    EXPECT_TRUE(sculpture.sensors[0].active);
    EXPECT_TRUE(sculpture.sensors[4].active);
    EXPECT_EQ(game.screen().count(ActorType::starterSeed), 2);
    EXPECT_EQ(game.screen().count(ActorType::seed), 0);
}

TEST(Sculpture, ACarriedSeedFillsASensor) {
    TestGame game;
    game.openLevel({-200, 0}, R"({ make = "newSeed", ID = "seed", x = -200, y = 70 },
                                 { make = "newGeo3", x = 200, y = 100 })");
    ASSERT_TRUE(game.runUntil([&] { return game.byID("seed").stuck == Stuck::held; }, 60));
    // Goes back and forth across the sculpture at x = 200, between 300 and 100, ten units lower
    // each time from y = 30 to at most 80. The carried seed's exact place beside the hero
    // therefore need not be known.
    for (int pass = 0; pass < 6 && game.screen().count(ActorType::seed) > 0; ++pass) {
        game.swimTo({pass % 2 == 0 ? 300.0F : 100.0F, 10.0F * static_cast<float>(pass + 3)});
    }
    EXPECT_EQ(game.screen().count(ActorType::starterSeed), 1);
}

TEST(Sculpture, APauseOnTheHeelsOfTheLastSeedLosesNoRing) {
    for (const bool isBeforeItsStarterSeed : {false, true}) {
        TestGame game;
        sow(game, openAtlantis(game, 1, 4));
        if (isBeforeItsStarterSeed) {
            // Pauses from within the physics round, before any starter seed has been made; the
            // other case pauses after all three are there.
            game.game.engine.clock.repeat(Clock::Round::physics, *game.level(), [&] {
                game.level()->pauseGame();
                return false;
            });
        }
        game.frames(1);
        game.press("GUI_pause_off.png");
        // Well past the time of the check, yet the paused game must still show the four heads it
        // began with.
        game.frames(4 * framesToCheck);
        EXPECT_EQ(game.screen().count(ActorType::starterSeed), isBeforeItsStarterSeed ? 0 : 3);
        EXPECT_EQ(game.screen().count(ActorType::coralHead), 4);

        game.press("Bresume_off.png");
        game.frames(120);
        // The same 56 that level 1 yields from four heads in the table above, so the pause cost
        // nothing.
        EXPECT_EQ(game.screen().count(ActorType::coralHead), 56);
    }
}

TEST(Sculpture, AfterTheZoomTheClockStandsButTheGameStillAnswers) {
    TestGame game;
    LevelScene& level = game.openLevel({-250, 50}, R"(
        { make = "newRock", ID = "inWideView", rockType = "F", x = -360, y = -150 },
        { make = "newRock", ID = "beyond", rockType = "F", x = -500, y = -150 },
        { make = "newGeo1", x = 150, y = 50 })",
                                       "setView = { x = 300, y = 150 }\ngustCurrent = 0.1\n"
                                       "completionDelay = 100000");
    sow(game, static_cast<CoralSculpture&>(*game.all(ActorType::geo).at(0)));
    // The zoom starts after framesToCheck + 1 frames and goes evenly from 1 to 0.75 in 90, so 45
    // frames into it the scale is 0.875.
    game.frames(framesToCheck + 1 + 45);
    EXPECT_NEAR(game.screen().scale().x, 0.875, 0.01);
    game.frames(45);
    EXPECT_EQ(game.screen().scale(), (Vec2{0.75F, 0.75F}));
    // Without this the grown rings would bar his way in the swim below.
    EXPECT_FALSE(game.hero().body()->group.meets(coralGroup));
    // At scale 0.75 with the view at x = 300, the rock at -360 lands at 300 - 270 = 30, inside the
    // left edge; at full scale it would be at -60. The other lands at 300 - 375 = -75 and stays
    // outside.
    EXPECT_TRUE(game.byID("inWideView").isVisible);
    EXPECT_FALSE(game.byID("beyond").isVisible);

    game.swimTo({150, 70});  // Right through the rings.
    EXPECT_THAT(game.hero().position(), IsNear(Vec2{150, 70}, 20));
    game.tap(game.hero().screenPosition());
    EXPECT_EQ(game.hero().actionStatus, ActionStatus::dropping);

    game.press("GUI_pause_off.png");
    EXPECT_TRUE(game.screen().paused);
    game.press("Bresume_off.png");
    // A gust would show as sideways gravity to the left. None may come in 760 frames, because
    // gusts go by the clock that stands.
    EXPECT_FALSE(game.runUntil([&] { return game.screen().physics.gravity().x < 0; }, 760));
    EXPECT_EQ(level.timeCounter, framesToCheck);
    EXPECT_EQ(game.screen().position(), (Vec2{300, 150}));
}

TEST(Sculpture, AfterItBloomsTheFloorStillHoldsTheHero) {
    TestGame game;
    game.openLevel({-150, 250}, R"({ make = "newGeo1", x = 150, y = 50 })");
    // With no tentacles to stand on, only his head meets the floor.
    clearAway(game, {ActorType::tent});
    sow(game, static_cast<CoralSculpture&>(*game.all(ActorType::geo).at(0)));
    game.frames(framesToCheck + 1);
    game.hero().gainRocketPower(100);
    // Aims far below the floor, y growing downwards, so only the floor can stop him.
    game.swimTo({-150, 700}, 60);
    EXPECT_LT(game.hero().y(), 382) << "below the floor's top face";
}

TEST(Sculpture, TheFinaleIsHeardThroughItsBurstAndLeadsToTheClosingScene) {
    TestGame game;
    sow(game, openAtlantis(game, 8, 1));
    ASSERT_TRUE(game.runUntil([&] { return game.level()->jobComplete; }, 60));
    // The music must go on for 75 frames after the job is complete, while the coral is still
    // bursting out.
    EXPECT_FALSE(game.runUntil([&] { return !game.isSounding("endmusic.mp3"); }, 75));

    awaitScore(game);
    EXPECT_THAT(game.texts(), Not(Contains(advice)));
    // The same 368 heads that level 8 grows in the table above.
    EXPECT_EQ(scoreRow(game, "Score:"), 368 * Coral::points);
    EXPECT_EQ(scoreRow(game, "Time Bonus:"), 2328) << "the clock stopped at the zoom";
    game.press("but_nextlevel.png");
    game.frames(loadingFrames);
    EXPECT_EQ(game.sceneName(), closingScene);
}

TEST(SculptureCatalogue, AFaultyPlanIsRefusedWithItsLineAndReason) {
    const std::string sound = R"([[sculptures]]
make = "newGeoA"
pictures = "Geo1"
size = [250, 375]
sensors = [{ x = 0, y = 0, radius = 20, divisions = 3, scale = 0.5, startsStage = 1 }]
seeds = [
  { stage = 1, coralType = "D", x = 0, y = 20, radius = 77, divisions = 15, scale = 0.75 },
]
)";
    const std::tuple<std::string, std::string, int, std::string> faults[] = {
        {"stage = 1", "stage = 2", 7, "'stage' skips the one before it"},
        {"startsStage = 1", "startsStage = 2", 2, "'make' starts a stage that it lacks"},
        {"scale = 0.5", "scale = 0.5, sprouts = true", 5, "'sprouts' is not known here"},
        {"divisions = 3", "divisions = 0", 5, "'divisions' must be from 1 to 100"},
        {"size = [250, 375]", "size = [250]", 4, "'size' must be a width and a height"},
        {"", sound, 10, "'make' is given twice"},
    };
    const TemporaryFolder folder;
    const Path file = folder.path() / "sculptures.toml";
    std::ofstream(file) << sound;
    EXPECT_THAT(readSculptureCatalogue(file), SizeIs(1));
    for (const auto& [good, faulty, line, reason] : faults) {
        std::string text = sound;
        // The stream is a temporary, closed at the end of the statement, so the text is fully
        // written before it is read.
        std::ofstream(file) << text.replace(text.find(good), good.size(), faulty);
        EXPECT_THAT([&] { readSculptureCatalogue(file); },
                    ThrowsMessage<DataError>(
                        StartsWith(file.string() + ':' + std::to_string(line) + ": " + reason)))
            << faulty;
    }
}

}  // namespace
}  // namespace gullywump
