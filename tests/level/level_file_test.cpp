/*
 * Writes level files into temporary folders and checks what the reader accepts, what it refuses
 * and which line it blames. Nearly all of them grow from one sound level, whose two marker
 * comments are replaced by settings or placements. The tests of limits write a file that just fits
 * and one with a single placement more. One test puts placements into a live sea, to compare the
 * bodies they make with what the reader said of them. The last tests start a game or its list of
 * scenes on a folder of their own, to see what a bad file does there.
 */
#include <fstream>

#include "app/fields.h"
#include "app/scene_names.h"
#include "sites/vocabulary.h"
#include "tests/play/open_sea.h"
#include "tests/support/data_faults.h"
#include "tests/support/shortcuts.h"

namespace gullywump {
namespace {

using namespace shortcuts;
using namespace testing;

constexpr std::string_view soundLevel = R"(title = "Tank"
jobSite = "scn_jobsite1page"
nextLevel = "scn_level1_2"
coralGoal = 10
levelTimeGoal = 3000
backgroundSite = 1
#setting
placements = [
  { make = "newJellyFish", ID = "blorbert", x = 0, y = 0 },
  { make = "newLog", ID = "log", x = 200, y = 0, rotation = 30 },
  { make = "newTwig", ID = "twig", x = 400, y = 0 },
  { make = "newUrchin", ID = "spike", x = 600, y = 0 },
  #placement
]
)";

DataFault setting(std::string text, std::string reason) { return {"#setting", text, 7, reason}; }
// The position comes ready made, so that a row need name just the keys it is about.
DataFault placement(std::string keys, std::string reason) {
    return {"#placement", "{ x = 0, y = 0, " + keys + " },", 13, reason};
}

TEST(LevelFile, AFaultIsRefusedWithItsFileLineAndReason) {
    const DataFault faults[] = {
        {"\"Tank\"", "\"Tank", 1, "string"},
        {"title = \"Tank\"", "", 1, "'title' is missing"},
        {"= 10", "= \"ten\"", 4, "'coralGoal' must be a whole number"},
        {"= 10", "= 99999999999", 4, "'coralGoal' must be a whole number"},
        {"= 3000", "= 0", 5, "'levelTimeGoal' must be from 1 to"},
        {"Site = 1", "Site = 9", 6, "'backgroundSite' must be from 1 to 8"},
        {"x = 200", "x = nan", 10, "'x' must be a number"},
        {"x = 200", "x = 1e30", 10, "'x' must be a number"},
        {"x = 400,", "", 11, "'x' is missing"},
        {"\"blorbert\"", "\"bob\"", 9, "'ID' must be \"blorbert\" for the hero"},
        {"\"scn_level1_2\"", "\"playMusicOption\"", 3, "'nextLevel' names no level that can be"},
        {"x = 600", "x = 1601", 12, "'x' must lie from -1675 to 1600"},
        {"x = 600, y = 0", "x = 600, y = -612", 12, "'y' must lie from -611 to 782"},
        setting("seafloorY = 5000", "'seafloorY' must be from -611 to 782"),
        setting("wavesY = 400", "'wavesY' must lie above the seafloorY"),
        setting(R"(setView = { x = 0, y = 800 })", "'y' must lie from -611 to 782"),
        setting(R"(tutorialLabels = [{ text = "Hi", x = -9000, y = 0 }])", "'x' must lie from"),
        setting(R"(hingedLog = [{ log = "log", anchor = "twig", x = -1276, y = 0 }])",
                "'x' must lie from -1275 to 1200, in the water"),
        setting(R"(hingedLog = [{ log = "log", anchor = "twig", x = 0, y = 383 }])",
                "'y' must lie from -211 to 382, in the water"),
        {"#setting",
         "seafloorY = 300\nhingedLog = [{ log = \"log\", anchor = \"twig\", x = 0, y = 290 }]", 8,
         "'y' must lie from -211 to 282, in the water"},
        {R"("newJellyFish", ID = "blorbert")", "\"newSeed\"", 8, "must hold the hero"},
        setting("crabchase = true", "'crabchase' is not known here"),
        setting(R"(scriptModule = "poem")", "'scriptModule' names no script"),
        setting(R"(scriptModule = "../site1/scn_level1_1")", "'scriptModule' names no script"),
        setting(R"(siteFinal = { badge = "b.jpg" })", "'finalScene' is missing"),
        setting(R"(hingedLog = [{ log = "log", anchor = "post" }])", "names no placement: post"),
        setting(R"(hingedLog = [{ log = "twig", anchor = "log" }])", "'log' must name a newLog"),
        setting(R"(hingedLog = [{ log = "log", anchor = "log" }])", "cannot be the log itself"),
        setting(R"(hingedLog = [{ log = "log", anchor = "twig", x = 0, y = 0, limits = [9, 0] }])",
                "'limits' must be a lower and an upper angle"),
        setting(R"(trapDoor = [{ twig = "twig", swing = 90 }])", "'log' is missing"),
        setting(R"(urchinRespawn = ["log"])", "must name a newUrchin"),
        setting(R"(urchinRespawn = ["spike"])", "'urchinRespawn' needs a gustCurrent"),
        setting("crabRespawn = { below = 2 }", "'points' is missing"),
        {"#setting", "gustCurrent = 4\ncrabRespawn = { below = 17, points = [{ x = 0, y = 0 }] }",
         8, "'below' must be from 1 to 16"},
        {"#setting",
         "gustCurrent = 4\ncrabRespawn = { below = 4, points = [{ x = 0, y = 0 }, { x = 0, y = 0 "
         "}, { x = 0, y = 0 }, { x = 0, y = 0 }, { x = 0, y = 0 }] }",
         8, "'points' may hold at most 4"},
        {"\"blorbert\", x = 0", "\"blorbert\", x = -1276", 9,
         "'x' must lie from -1275 to 1200, in the water"},
        {"\"blorbert\", x = 0, y = 0", "\"blorbert\", x = 0, y = 383", 9,
         "'y' must lie from -211 to 382, in the water"},
        placement(R"(make = "newWhale")", "'make' names no constructor: newWhale"),
        placement(R"(make = "newJellyFish", ID = "blorbert")", "'ID' is taken: blorbert"),
        placement(R"(make = "newCoral", coralType = "J")", "must be one of the letters ABCDEFGHI"),
        placement(R"(make = "newCoral", rockType = "A")", "'rockType' is not known here"),
        placement(R"(make = "newRock", ptype = "none")", "'ptype' cannot be \"none\" here"),
        placement(R"(make = "newLog", ptype = "soggy")", "'ptype' must be \"static\""),
        placement(R"(make = "newVolcano", interval = 0)", "'interval' must be from 1 to"),
        placement(R"(make = "newInvisibleWall", width = 0, height = 50)",
                  "'width' must be from 1 to 10000"),
        placement(R"(make = "newInvisibleWall", width = 5, height = -0.01)",
                  "'height' must be from 1 to 10000"),
    };
    const LevelVocabulary vocabulary = fullVocabulary(findDataFolder());
    const Path captionFolder = findDataFolder() / "sites/captions";
    expectEachRefused(soundLevel, faults,
                      [&](const Path& file) { readLevelFile(file, vocabulary, captionFolder); });
}

// The crowd bounds count as moving just the placements that make a body that moves: each kind whose
// body its keys choose, read with its usual body and with the others.
TEST(LevelFile, CountsAsMovingJustThePlacementsThatMakeAMovingBody) {
    const TemporaryFolder folder;
    const Path file = folder.path() / "kinds.toml";
    const LevelVocabulary vocabulary = fullVocabulary(findDataFolder());
    const std::string kinds[] = {"newSeed",     "newTwig",   "newLog",        "newRock",
                                 "newBarnacle", "newPillar", "newHalfPillar", "newRoof",
                                 "newStairs",   "newBlock"};
    std::vector<std::string> placements;
    for (const std::string& kind : kinds) {
        // Without a ptype the kind takes its usual body; the other two ask for a moving and a
        // fixed one.
        for (const std::string ptype : {"", ", ptype = \"dynamic\"", ", ptype = \"static\""})
            placements.push_back("make = \"" + kind + "\"" + ptype);
    }
    placements.insert(placements.end(),
                      {R"(make = "newSeaWeed")", R"(make = "newSeaWeed", isPhysical = true)",
                       R"(make = "newUrchin")", R"(make = "newPlankton")"});
    std::string crowd;
    for (std::size_t i = 0; i < placements.size(); ++i) {
        // The index is made an int first, since an unsigned one would wrap round below zero. Steps
        // of 60 from -1200 keep the placements more than 40 units apart, so no spot is crowded.
        crowd += "{ " + placements[i] + ", x = " + std::to_string(static_cast<int>(i) * 60 - 1200) +
                 ", y = 300 },\n";
    }
    std::string text(soundLevel);
    std::ofstream(file) << text.replace(text.find("#placement"), 10, crowd);
    const LevelSetup setup = readLevelFile(file, vocabulary, findDataFolder() / "sites/captions");

    OpenSea sea;
    const auto movingBodies = [&] {
        return std::ranges::count_if(sea.screen().objects(), [](const GameObject& object) {
            return object.body() != nullptr && object.body()->type == BodyType::dynamic;
        });
    };
    // The first four placements are the sound level's own; those after them match the test's
    // strings in order.
    for (const Placement& placement : setup.placements | std::views::drop(4)) {
        const auto before = movingBodies();
        placement.place(sea.screen());
        // Counting before and after finds a moving body whichever of the objects made by the
        // placement holds it. The distance from the fifth placement is the index of its string,
        // for the message.
        EXPECT_EQ(movingBodies() > before, placement.bulk != Bulk::scenery)
            << placements[&placement - &setup.placements[4]];
    }
}

TEST(LevelFile, HoldsAtMostSoManyPlacements) {
    const TemporaryFolder folder;
    const Path file = folder.path() / "crowded.toml";
    const LevelVocabulary vocabulary = fullVocabulary(findDataFolder());
    const Path captionFolder = findDataFolder() / "sites/captions";
    // With the four already in the level, the first count makes exactly the most allowed and the
    // second one too many.
    for (const std::size_t rocks : {mostPlacements - 4, mostPlacements - 3}) {
        std::string text(soundLevel);
        std::string crowd;
        // Apart, so as to crowd no spot.
        for (std::size_t i = 0; i < rocks; ++i) {
            // Rows of 60 at steps of 50: number 61 goes to x -1450, y -350.
            crowd += "{ make = \"newSeaWeed\", x = " +
                     std::to_string(static_cast<int>(i % 60) * 50 - 1500) +
                     ", y = " + std::to_string(static_cast<int>(i / 60) * 50 - 400) + " },\n";
        }
        std::ofstream(file) << text.replace(text.find("#placement"), 10, crowd);
        if (rocks + 4 == mostPlacements) {
            EXPECT_EQ(readLevelFile(file, vocabulary, captionFolder).placements.size(),
                      mostPlacements);
        } else {
            EXPECT_THAT([&] { readLevelFile(file, vocabulary, captionFolder); },
                        ThrowsMessage<DataError>(HasSubstr(":8: 'placements' may hold at most")));
        }
    }
}

/// Piled on one spot, or many of the costliest kinds, bodies take a frame seconds to solve.
TEST(LevelFile, HoldsNoMoreThanAFrameCanCarry) {
    struct Case {
        std::string what;
        std::size_t most;
        // Writes the entry with the given index as one whole line, which the expected line numbers
        // depend on.
        std::function<std::string(std::size_t)> nth;
        std::string reason;
    };
    const auto spread = [](const char* kind) {
        return [=](std::size_t i) {
            return std::string("{ make = \"") + kind +
                   "\", x = " + std::to_string(static_cast<int>(i) * 100 - 1000) + ", y = 200 },\n";
        };
    };
    // A crowd beside a crowd: the last comes near only the second's middle, which it overfills.
    const auto besideACrowd = [](std::size_t i) {
        // The seventeenth rock, at 360, has just the one at 330 within 40 units. That one has
        // fifteen at 300, itself and the newcomer, which makes 17 against a limit of 16. Counting
        // round the newcomer alone would find 2 and let it pass.
        const int x = i < 15 ? 300 : i == 15 ? 330 : 360;
        return "{ make = \"newRock\", x = " + std::to_string(x) + ", y = 200 },\n";
    };
    const auto pebble = [](double x, double y) {
        return "{ make = \"newRock\", ptype = \"dynamic\", x = " + std::to_string(x) +
               ", y = " + std::to_string(y) + " },\n";
    };
    // At 160 units apart these stay out of each other's reach even by the 150 unit rules, so that
    // the limit for the whole level is the one that is met.
    const auto apart = [](const char* kind) {
        return [=](std::size_t i) {
            return std::string("{ make = \"") + kind + "\", ptype = \"dynamic\", x = " +
                   std::to_string(static_cast<int>(i % 20) * 160 - 1600) +
                   ", y = " + std::to_string(static_cast<int>(i / 20) * 160) + " },\n";
        };
    };
    // The ring is 140 across, so all its pebbles lie within 150 units of each other. Neighbours
    // are about 26 apart and the next but one over 40, so each has only two others within 40 and
    // the rule for a single spot stays out of it. The level's log and twig are some 224 from the
    // centre, too far to be counted.
    const auto onARing = [&](std::size_t i) {
        const double angle = static_cast<double>(i) * 0.37;
        return pebble(300 + 70 * std::cos(angle), 200 + 70 * std::sin(angle));
    };
    // Most limits are taken from the constants, but the reasons spell out their numbers, so a
    // changed limit needs its message changed here as well.
    const Case cases[] = {
        {"giant clams", 8, spread("newGiantClam"), "'make' may make at most 8 of newGiantClam"},
        {"pinwheels", 2, spread("newPinwheel"), "'make' may make at most 2 of newPinwheel"},
        {"rocks on one spot", crowds[0].most,
         [](std::size_t) { return std::string("{ make = \"newRock\", x = 300, y = 200 },\n"); },
         "'x' crowds more than 16 placements within 40 units"},
        {"twigs on one spot", crowds[1].most,
         [](std::size_t) { return std::string("{ make = \"newTwig\", x = 300, y = 200 },\n"); },
         "'x' crowds more than 8 moving placements within 40 units"},
        {"giant clams side by side", crowds[3].most,
         [](std::size_t i) {
             return "{ make = \"newGiantClam\", x = " + std::to_string(300 + 30 * i) +
                    ", y = 200 },\n";
         },
         "'x' crowds more than 4 large moving placements within 150 units"},
        {"rocks beside a crowd", crowds[0].most, besideACrowd, "'x' crowds more than 16"},
        // The level holds four that move already, the log among them large: the hero, the log,
        // the twig and the urchin.
        {"pebbles apart", mostMoving - 4, apart("newRock"),
         "'make' makes more than 64 moving placements in a level"},
        {"logs apart", mostLarge - 1, apart("newLog"),
         "'make' makes more than 16 large moving placements in a level"},
        {"pebbles on a ring", crowds[2].most, onARing,
         "'x' crowds more than 16 moving placements within 150 units"},
    };
    const TemporaryFolder folder;
    const Path file = folder.path() / "crowded.toml";
    const LevelVocabulary vocabulary = fullVocabulary(findDataFolder());
    const Path captionFolder = findDataFolder() / "sites/captions";
    for (const auto& [what, most, nth, reason] : cases) {
        SCOPED_TRACE(what);
        for (const std::size_t count : {most, most + 1}) {
            std::string text(soundLevel);
            std::string crowd;
            for (std::size_t i = 0; i < count; ++i) crowd += nth(i);
            std::ofstream(file) << text.replace(text.find("#placement"), 10, crowd);
            const auto read = [&] { return readLevelFile(file, vocabulary, captionFolder); };
            if (count == most) {
                EXPECT_EQ(read().placements.size(), 4 + most);
            } else {
                const std::string line = ":" + std::to_string(13 + most) + ": ";
                EXPECT_THAT(read,
                            ThrowsMessage<DataError>(AllOf(HasSubstr(line), HasSubstr(reason))));
            }
        }
    }
}

TEST(LevelFile, ANewFileIsANewLevelAndOneCutShortSendsThePlayerHome) {
    const TemporaryFolder data;
    // The real assets and configuration are linked in, but the sites folder is the test's own, so
    // its files are the only levels.
    for (const char* shared : {"assets", "configuration.toml"}) {
        create_symlink(findDataFolder() / shared, data.path() / shared);
    }
    create_directory(data.path() / "sites");
    std::ofstream(data.path() / "sites/whole.toml") << soundLevel;
    std::ofstream(data.path() / "sites/cut.toml") << soundLevel.substr(0, soundLevel.find("rota"));

    TestGame game({.dataFolder = data.path()});
    game.app().director.changeScene("whole", Loading::skip);
    EXPECT_EQ(game.byID("log").position(), (Vec2{200, 0}));
    EXPECT_FLOAT_EQ(game.byID("log").rotation(), 30);

    // The damaged file did not keep the game from starting; its fault comes out when the level is
    // entered. This change goes through loading, so those frames must pass before the player is
    // home.
    game.app().director.changeScene("cut");
    game.frames(loadingFrames);
    EXPECT_EQ(game.sceneName(), homeScene);
    EXPECT_THAT(game.console.str(), HasSubstr("cut.toml:10: "));
    EXPECT_FALSE(game.app().lockAndKey.isUnlocked("cut"));
}

TEST(LevelFile, ANewLevelWithCaptionsIsTwoFilesAndAFaultInEitherIsRefused) {
    const TemporaryFolder data;
    for (const char* shared : {"assets", "configuration.toml"}) {
        create_symlink(findDataFolder() / shared, data.path() / shared);
    }
    create_directories(data.path() / "sites/captions");
    std::string level(soundLevel);
    // The script is named without folder or ending, and is found as greeting.toml in the captions
    // folder.
    level.replace(level.find("#setting"), 8, R"(scriptModule = "greeting")");
    std::ofstream(data.path() / "sites/talky.toml") << level;
    const Path words = data.path() / "sites/captions/greeting.toml";
    std::ofstream(words) << R"(captions = [{ frame = 2, side = "left", lines = ["Hi", "there"] }])";

    TestGame game({.dataFolder = data.path()});
    EXPECT_THAT(game.game.scenes.levelNames(), ElementsAre("talky"));
    game.app().director.changeScene("talky", Loading::skip);
    game.frames(2);
    EXPECT_THAT(game.texts(), IsSupersetOf({"Hi", "there"}));

    std::ofstream(words) << "captions = [\n  { frame = 2, side = \"aft\", lines = [\"Hi\"] },\n]";
    game.app().director.changeScene("talky");
    game.frames(loadingFrames);
    EXPECT_EQ(game.sceneName(), homeScene);
    EXPECT_THAT(game.console.str(), HasSubstr("greeting.toml:2: 'side' must be"));
}

TEST(LevelFile, TwoFilesOfOneNameAreRefusedWithBothPaths) {
    const TemporaryFolder data;
    create_symlink(findDataFolder() / "assets", data.path() / "assets");
    // A level is called after its file alone, whatever folder it is in, so these two clash.
    // Listing the scenes is enough to find that out, before either is entered.
    for (const char* site : {"sites/a", "sites/b"}) {
        create_directories(data.path() / site);
        std::ofstream(data.path() / site / "twin.toml") << soundLevel;
    }
    const auto bothPaths = AllOf(HasSubstr("two levels are called twin"),
                                 HasSubstr((data.path() / "sites/a/twin.toml").string()),
                                 HasSubstr((data.path() / "sites/b/twin.toml").string()));
    EXPECT_THAT([&] { Scenes{data.path()}; }, ThrowsMessage<DataError>(bothPaths));
}

}  // namespace
}  // namespace gullywump
