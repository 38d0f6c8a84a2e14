#include <gmock/gmock.h>

#include "tests/support/shell.h"

namespace gullywump {
namespace {

using testing::HasSubstr;

Finished runGame(const std::string& options) {
    return runShell(quoted(programsFolder() / "gullywump") + " " + options);
}

TEST(GameOptions, HelpAnswersToItsShortFormTooAndNamesBoth) {
    const Finished help = runGame("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_THAT(help.output, HasSubstr("-h, --help"));
    const Finished shortHelp = runGame("-h");
    EXPECT_EQ(shortHelp.status, 0);
    EXPECT_EQ(shortHelp.output, help.output);
}

}  // namespace
}  // namespace gullywump
