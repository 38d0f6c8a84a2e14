/*
 * Tests the playtest tool from two sides. The fixture feeds scripts of commands to the interpreter
 * within this process, on a game that the test can also reach directly, and reads each line of
 * output as JSON. The game lives as long as the test, so each script carries on from where the one
 * before it stopped. The PlaytestProgram tests start the built program in a temporary folder
 * instead, and judge it by its exit status and the files it leaves there.
 */
#include <fstream>

#include "play/floating_text.h"
#include "tests/support/test_game.h"
#include "tools/playtest/interpreter.h"
#include "tools/playtest/state.h"

namespace gullywump {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::vector<std::string> keysOf(const Json& object) {
    std::vector<std::string> keys;
    for (const auto& item : object.items()) keys.push_back(item.key());
    return keys;
}

struct Playtest : testing::Test {
    std::vector<Json> run(const std::string& script) {
        std::istringstream commands(script);
        std::stringstream output;
        // Covers the whole of this script: one bad command makes it false even if those after it
        // succeed. Each run overwrites it. The size is that of the pictures which `shot` writes.
        allWereGood = interpret(game, commands, output, {.width = 120, .height = 90});
        std::vector<Json> answers;
        // Parsing throws on a line that is not JSON, so stray output fails the test.
        for (std::string line; std::getline(output, line);) answers.push_back(Json::parse(line));
        return answers;
    }

    Json stateAfter(const std::string& script) {
        // The added command comes last, so its answer is the last one, whatever the script printed
        // before it.
        const auto answers = run(script + "\nstate");
        EXPECT_TRUE(allWereGood) << Json(answers);
        return answers.back();
    }

    TestGame game;
    TemporaryFolder folder;
    bool allWereGood = false;
};

TEST_F(Playtest, AnswersEachCommandWithOneLineAndSkipsComments) {
    const auto answers = run("# from the start\nstate\nframes 150\r\nstate\nframes 60\nstate");
    EXPECT_TRUE(allWereGood);
    // Six lines, of which the comment gets no answer. One of the commands ends in "\r\n", which
    // must not spoil its count.
    ASSERT_EQ(answers.size(), 5U);
    EXPECT_EQ(answers[0], Json::parse(R"({"scene": "Splash Screen", "texts": [], "captions": [],
        "buttons": [], "alert": null, "notice": null, "sounds": [], "level": null, "world": null})"));
    EXPECT_EQ(answers[1], Json::object());
    // After 150 frames the splash screen is gone and no scene has taken its place; 60 frames later
    // the home page is there.
    EXPECT_EQ(answers[2].at("scene"), nullptr);
    EXPECT_EQ(answers[4].at("scene"), "scn_homepage");
}

TEST_F(Playtest, ABadCommandIsExplainedChangesNothingAndDoesNotEndTheRun) {
    // Each command goes with a part of the complaint it must earn. The two raw bytes are not valid
    // UTF-8, yet the answer must still parse as JSON, so just the fixed words are looked for.
    // 99999999999 is made of digits alone but is too large for a 32-bit int.
    const std::pair<std::string, const char*> faults[] = {
        {"dance", "unknown command 'dance'"},
        {"\xFF\xFE", "unknown command"},
        {"frames", "expected a count"},
        {"frames -1", "not '-1'"},
        {"frames 1.5", "not '1.5'"},
        {"frames 99999999999", "not '99999999999'"},
        {"frames 200 more", "not 'more'"},
        {"touch poked 1 2", "not 'poked'"},
        {"touch began 1", "expected a y"},
        {"touch began nan 2", "not 'nan'"},
        {"outlines on please", "not 'please'"},
        {"alert 1", "there is no alert"},
        {"scene scn_nowhere", "scn_nowhere"},
        {"level /no/such/level.toml", "/no/such/level.toml"},
        {"shot /no/such/folder/shot.png", "cannot write"},
        {"panorama wide.png", "no play field"},
    };
    const Json before = describe(game);
    for (const auto& [command, complaint] : faults) {
        // The `state` after each bad command shows both that the run went on and that the game is
        // as it was before the first of them.
        const auto answers = run(command + "\nstate");
        EXPECT_FALSE(allWereGood) << command;
        ASSERT_EQ(answers.size(), 2U) << command;
        EXPECT_THAT(answers[0].value("error", ""), HasSubstr(complaint));
        EXPECT_EQ(answers[1], before) << command;
    }
}

TEST_F(Playtest, ASceneAskedForIsBuiltAtOnceAndOutlastsStartUpsOwn) {
    const Json state = stateAfter("scene scn_level5_3");
    EXPECT_EQ(state.at("scene"), "scn_level5_3");
    EXPECT_EQ(state.at("level").at("timeCounter"), 0);
    // Start-up left to itself has reached the home page by frame 210, as an earlier test shows, so
    // 250 frames are enough for it to have replaced the credits.
    EXPECT_EQ(stateAfter("scene scn_credits\nframes 250").at("scene"), "scn_credits");

    // A change of scene asked of the director beforehand must not come through later and replace
    // the scene that the command builds.
    game.app().director.changeScene("scn_homepage");
    EXPECT_EQ(stateAfter("scene scn_options\nframes 70").at("scene"), "scn_options");
}

TEST_F(Playtest, StateDescribesALevelAndItsButtonsCanBeTouchedWhereItSays) {
    game.openLevel({100, 50},
                   R"({ make = "newSeed", ID = "pip", coralType = "A", x = 300, y = 20 })");
    // No frame runs, so the counter is still 0 and everything is where it was placed.
    const Json state = stateAfter("frames 0");
    EXPECT_EQ(state.at("level"), Json::parse(R"({"title": "Test Tank", "coralGoal": 10,
        "levelTimeGoal": 3000, "nextLevel": "scn_level1_3", "timeCounter": 0, "heroScore": 0,
        "jobComplete": false})"));
    EXPECT_THAT(state.at("texts").get<std::vector<std::string>>(), testing::Contains("0"));

    const Json& world = state.at("world");
    EXPECT_THAT(keysOf(world),
                ElementsAre("x", "y", "scale", "gravity", "paused", "hero", "objects"));
    EXPECT_EQ(world.at("gravity"), Json({0, 10}));
    const Json& hero = world.at("hero");
    EXPECT_THAT(keysOf(hero), ElementsAre("x", "y", "strength", "numBubbles", "rocketPower",
                                          "actionStatus", "limbs"));
    EXPECT_EQ(hero.at("x"), 100);
    EXPECT_EQ(hero.at("actionStatus"), "idle");
    EXPECT_EQ(hero.at("limbs"), 60);

    std::map<std::string, Json> byType;
    // Of several objects of one type the last is kept, so this serves for types of which the level
    // has one.
    for (const Json& object : world.at("objects")) byType[object.at("actorType")] = object;
    EXPECT_EQ(byType["seed"], Json::parse(R"({"actorType": "seed", "ID": "pip",
        "primaryImage": "newseed.png", "x": 300, "y": 20, "rotation": 0, "stuck": false})"));
    // The key has to be there with null as its value, since at() throws if it is missing.
    EXPECT_EQ(byType["seafloor"].at("stuck"), nullptr);

    const Json& pause = state.at("buttons").at(0);
    EXPECT_EQ(pause.at("picture"), "GUI_pause_off.png");
    // Made from the reported numbers, so that the touch proves they are the button's real place on
    // the screen: x 20 and y 300 would become "20 300".
    const std::string at = pause.at("x").dump() + ' ' + pause.at("y").dump();
    EXPECT_EQ(stateAfter("touch began " + at + "\ntouch ended " + at).at("world").at("paused"),
              true);
}

TEST_F(Playtest, StateTellsCaptionsFromFloatingNumbersWithTheirBoxesOnTheScreen) {
    const Json captions = stateAfter("scene scn_level1_1\nframes 2").at("captions");
    ASSERT_EQ(captions.size(), 1);
    const Json& greeting = captions.at(0);
    EXPECT_THAT(keysOf(greeting),
                ElementsAre("caption", "lines", "x", "y", "width", "height", "alpha"));
    EXPECT_EQ(greeting.at("caption"), true);
    EXPECT_EQ(greeting.at("lines").size(), 5);
    EXPECT_EQ(greeting.at("lines").at(0), "Howdy there!");
    EXPECT_EQ(greeting.at("alpha"), 1);
    // Beside the hero, who is in the middle of the screen.
    EXPECT_GT(greeting.at("x").get<float>(), 240);
    // Together with the line above, this puts the whole box in the right half of a screen 480
    // wide.
    EXPECT_LT(greeting.at("x").get<float>() + greeting.at("width").get<float>(), 480);

    const Vec2 hero = game.hero().position();
    // The long delay keeps the number on show for the frame that follows. It is listed after the
    // greeting, hence index 1 below.
    newTextFade(game.screen(), {.at = hero, .text = "100", .delay = 1000ms});
    const Json points = stateAfter("frames 1").at("captions").at(1);
    EXPECT_EQ(points.at("caption"), false);
    EXPECT_EQ(points.at("lines"), Json({"100"}));
    // The hero may drift during that frame while the number stays put. If he has moved 2 to the
    // right, the number is now 2 to the left of him on the screen. This counts one unit of the
    // world as one of the screen.
    const Vec2 onScreen = game.hero().screenPosition() + (hero - game.hero().position());
    EXPECT_NEAR(points.at("x").get<float>(), onScreen.x, 0.01);
}

TEST_F(Playtest, AlertButtonsCountFromOne) {
    std::vector<std::size_t> clicked;
    game.game.engine.alerts.show(
        {"Title", "Well?", {"Yes", "No"}, [&](std::size_t button) { clicked.push_back(button); }});
    // With two buttons, 0 and 3 lie just outside the range on either side. Both are refused and
    // leave the alert up, which the first `state` confirms.
    const auto answers = run("alert 0\nalert 3\nstate\nalert 2\nstate");
    EXPECT_TRUE(answers[0].contains("error"));
    EXPECT_TRUE(answers[1].contains("error"));
    EXPECT_EQ(answers[2].at("alert"),
              Json::parse(R"({"title": "Title", "message": "Well?", "buttons": ["Yes", "No"]})"));
    EXPECT_EQ(answers[4].at("alert"), nullptr);
    // The script counts from one and the callback from zero, so "alert 2" arrives as 1, and the
    // refused numbers never arrive.
    EXPECT_THAT(clicked, ElementsAre(1));
}

TEST_F(Playtest, PicturesHaveTheAskedSizeAndLeaveTheGameAsItWas) {
    game.openLevel({0, 0}, R"({ make = "newSeed", ID = "far", coralType = "A", x = 900, y = 20 })");
    const Json before = stateAfter("frames 3");
    // The seed at x = 900 is far from the hero at 0 and is hidden by now. This is checked first so
    // that finding it hidden after the pictures means something.
    ASSERT_FALSE(game.byID("far").isVisible);
    const auto in = [&](const char* name) { return (folder.path() / name).string(); };

    // The file names hold a space, so the command must take the rest of its line as the path. No
    // frames run between the two descriptions, so they have to be equal.
    EXPECT_EQ(stateAfter("shot " + in("a shot.png") + "\noutlines on\nshot " + in("a shot@2.png") +
                         "\npanorama " + in("wide.png")),
              before);
    EXPECT_FALSE(game.byID("far").isVisible);
    EXPECT_THAT(Pictures(folder.path()).get("a shot.png").naturalSize, testing::FieldsAre(120, 90));
    // Nothing but the outlines was switched between the two shots, so they are what makes the
    // files differ.
    EXPECT_TRUE(readFile(in("a shot.png")) != readFile(in("a shot@2.png")));
    EXPECT_TRUE(exists(folder.path() / "wide.png"));
}

TEST_F(Playtest, APictureThatCannotBeWrittenWholeIsAnError) {
    // A panorama is refused outright where there is no play field, so without a level it would
    // never get as far as writing.
    game.openLevel({});
    for (const char* command : {"shot", "panorama"}) {
        // On Linux this device can be opened, but each write to it fails as if the disk were full.
        const auto answers = run(std::string(command) + " /dev/full");
        EXPECT_FALSE(allWereGood) << command;
        EXPECT_THAT(answers.at(0).value("error", ""),
                    HasSubstr("cannot write /dev/full: No space left on device"));
    }
}

/// Runs the program itself, and answers its exit status.
int runProgram(const std::string& options, const std::string& script, const Path& folder,
               const std::string& environment = "") {
    // Expects the program in the same folder as the one that runs the tests.
    const Path program =
        std::filesystem::read_symlink("/proc/self/exe").replace_filename("playtest");
    std::ofstream(folder / "in") << script;
    // Changing folder first makes relative names in the options and the script land in `folder`.
    // `environment` stands right before the program, so it may be a variable for it or whole shell
    // commands that end in a semicolon.
    const std::string command = "cd '" + folder.string() + "' && " + environment + " '" +
                                program.string() + "' " + options + " <in >out 2>err";
    const int status = std::system(command.c_str());
    // A program ended by a signal has no exit status, and is answered with -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(PlaytestProgram, KeepsTheGamesConsoleOutOfItsAnswersAndHeedsItsOptions) {
    const TemporaryFolder folder;
    const char* pressPlay =
        "scene scn_homepage\nframes 40\nstate\ntouch began 320 230\ntouch ended 320 230\n";
    EXPECT_EQ(runProgram("--documents saves --platform Android --seed 7 --size 96x64", pressPlay,
                         folder.path()),
              0);
    // The pattern must match the whole output: five commands, five lines of one object each. A
    // line of the game's console among them would break it; that text is expected in `err`.
    EXPECT_THAT(readFile(folder.path() / "out").value(),
                testing::AllOf(testing::MatchesRegex("(\\{[^\n]*\\}\n){5}"),
                               testing::Not(HasSubstr("icon-gc.png"))));
    EXPECT_EQ(readFile(folder.path() / "err"), "start button pressed\n");
    EXPECT_TRUE(exists(folder.path() / "saves/settings.db"));
}

TEST(PlaytestProgram, ListeningPlaysTheSameGameAtTheGamesOwnPace) {
    const TemporaryFolder folder;
    const char* script = "scene scn_level1_1\nframes 15\nstate\n";
    ASSERT_EQ(runProgram("", script, folder.path()), 0);
    // Kept before the second run, which writes over the same file.
    const auto unheard = readFile(folder.path() / "out");

    const auto start = std::chrono::steady_clock::now();
    // SDL's dummy driver needs no sound device, so this runs on machines without one.
    ASSERT_EQ(runProgram("--listen", script, folder.path(), "SDL_AUDIODRIVER=dummy"), 0);
    // Fifteen frames must take at least their real length. There is no upper bound, as a busy
    // machine may take longer.
    EXPECT_GE(std::chrono::steady_clock::now() - start, Frames(15));
    EXPECT_EQ(readFile(folder.path() / "out"), unheard);
}

TEST(PlaytestProgram, LeavesNoPartOfAPictureThatDidNotFit) {
    const TemporaryFolder folder;
    // Files of at most 2 KB, which fail to grow rather than end the program.
    const char* smallDisk = "trap '' XFSZ; ulimit -f 4;";
    // The program inherits both settings from the shell: sh counts the limit in blocks of 512
    // bytes, so 4 makes 2048, and an ignored signal stays ignored in the program, whose write then
    // fails with an error it can report.
    EXPECT_EQ(runProgram("", "scene scn_level1_1\nshot a.png\n", folder.path(), smallDisk), 1);
    EXPECT_THAT(readFile(folder.path() / "out").value(), HasSubstr("cannot write a.png"));
    EXPECT_FALSE(exists(folder.path() / "a.png"));
}

TEST(PlaytestProgram, ExitsWithOneAfterABadCommandAndTwoForBadOptions) {
    const TemporaryFolder folder;
    // The good command after the bad one does not bring the status back to 0.
    EXPECT_EQ(runProgram("", "dance\nstate\n", folder.path()), 1);
    // A missing value, a negative seed, a width of zero and an unknown option. The script is
    // empty, so the status can come from the options alone.
    for (const char* options : {"--seed", "--seed -1", "--size 0x5", "--colour red"}) {
        EXPECT_EQ(runProgram(options, "", folder.path()), 2) << options;
    }
}

}  // namespace
}  // namespace gullywump
