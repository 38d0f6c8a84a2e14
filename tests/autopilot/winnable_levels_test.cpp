#include <gmock/gmock.h>

#include <sstream>

#include "tools/autopilot/autopilot.h"
#include "tools/playtest/interpreter.h"

namespace gullywump {
namespace {

// Between them: seeds under logs, starfish and urchins, bubbles and crabs, gusts and a sculpture.
const std::vector<std::string> quickFew{"scn_level1_5", "scn_level2_2", "scn_level3_1",
                                        "scn_level8_1"};

std::vector<std::string> allTheRest() {
    std::vector<std::string> scenes = everyLevel();
    std::erase_if(scenes,
                  [](const auto& scene) { return std::ranges::count(quickFew, scene) > 0; });
    return scenes;
}

class Winnable : public testing::TestWithParam<std::string> {};

TEST_P(Winnable, WithTheFingerAlone) {
    const Outcome outcome = playLevel(GetParam());
    ASSERT_TRUE(outcome.isWon) << "the last try ended with: " << outcome.excuse;

    // The recorded touches have to do it too, in a game that no pilot has laid eyes on, and on a
    // saved game whose next launch would ask for a rating.
    const TemporaryFolder promptIsDue;
    ASSERT_TRUE(replaceFile(promptIsDue.path() / "crossRate.txt", "3"));
    for (const std::optional<Path>& documents : {std::optional<Path>(), {promptIsDue.path()}}) {
        SCOPED_TRACE(documents ? "rating due" : "fresh");
        std::ostringstream chatter;
        Driver driver({.documents = documents, .seed = outcome.seed, .console = &chatter});
        std::istringstream recording(outcome.recording);
        ASSERT_TRUE(interpret(driver, recording, chatter));
        EXPECT_TRUE(driver.level()->jobComplete);
        EXPECT_EQ(driver.level()->timeCounter, outcome.frames);
    }
    EXPECT_EQ(readFile(promptIsDue.path() / "crossRate.txt"), "3") << "a replay is no launch";
}

std::string sceneOf(const testing::TestParamInfo<std::string>& each) { return each.param; }

INSTANTIATE_TEST_SUITE_P(Quick, Winnable, testing::ValuesIn(quickFew), sceneOf);
INSTANTIATE_TEST_SUITE_P(Slow, Winnable, testing::ValuesIn(allTheRest()), sceneOf);

}  // namespace
}  // namespace gullywump
