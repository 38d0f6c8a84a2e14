#include <gmock/gmock.h>

#include <sstream>

#include "tools/autopilot/autopilot.h"
#include "tools/playtest/interpreter.h"

namespace gullywump {
namespace {

class Winnable : public testing::TestWithParam<const char*> {};

TEST_P(Winnable, WithTheFingerAlone) {
    const Outcome outcome = playLevel(std::string("scn_level") + GetParam());
    ASSERT_TRUE(outcome.isWon) << "the last try ended with: " << outcome.excuse;

    // The touches alone, in a game that no pilot has seen, have to do it too.
    std::ostringstream chatter;
    Driver driver({.seed = outcome.seed, .console = &chatter});
    std::istringstream recording(outcome.recording);
    ASSERT_TRUE(interpret(driver, recording, chatter, {}));
    EXPECT_TRUE(driver.level()->jobComplete);
    EXPECT_EQ(driver.level()->timeCounter, outcome.frames);
}

std::string levelName(const testing::TestParamInfo<const char*>& each) { return each.param; }

INSTANTIATE_TEST_SUITE_P(Quick, Winnable, testing::Values("1_1", "1_5", "2_2"), levelName);
INSTANTIATE_TEST_SUITE_P(Slow, Winnable, testing::Values("1_2", "1_3", "1_4"), levelName);

}  // namespace
}  // namespace gullywump
