/*
 * Runs the game program through the shell and checks the exit status and text of its help and
 * version options, also when standard output cannot be written.
 */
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

TEST(GameOptions, HelpAndVersionFailWhenTheirOutputCannotBeWritten) {
    for (const char* option : {"--help", "--version"}) {
        // Writes to /dev/full fail as on a full disk, while >&- closes standard output before the
        // program starts: two different failures that must both end in status 1.
        for (const char* lostOutput : {">/dev/full", ">&-"}) {
            // Grouped, so that only standard output is lost and the complaint is heard.
            const Finished finished = runShell("{ " + quoted(programsFolder() / "gullywump") + " " +
                                               option + " " + lostOutput + "; }");
            EXPECT_EQ(finished.status, 1) << option << ' ' << lostOutput;
            EXPECT_THAT(finished.output, HasSubstr("gullywump: cannot write the output"));
        }
    }
}

}  // namespace
}  // namespace gullywump
