#include <gmock/gmock.h>

#include "tests/support/shell.h"
#include "tools/playtest/temporary_folder.h"

namespace gullywump {
namespace {

using testing::HasSubstr;

TEST(Install, TheDesktopEntryStartsTheInstalledGameWhereverItWent) {
    const TemporaryFolder folder;
    const Path prefix = folder.path() / "a home/.local";
    // Named, the component has a manifest of its own: the usual one may be root's, from a sudo.
    const Finished installed =
        runShell(quoted(CMAKE_PROGRAM) + " --install " + quoted(programsFolder()) +
                 " --component Unspecified --prefix " + quoted(prefix));
    ASSERT_EQ(installed.status, 0) << installed.output;

    const Path game = prefix / "bin/gullywump";
    EXPECT_THAT(readFile(prefix / "share/applications/gullywump.desktop").value_or(""),
                HasSubstr("\nExec=\"" + game.string() + "\"\n"));
    EXPECT_EQ(runShell(quoted(game) + " --version").status, 0);
    EXPECT_TRUE(exists(prefix / "share/icons/hicolor/256x256/apps/gullywump.png"));
    EXPECT_TRUE(exists(prefix / "share/gullywump/assets/pictures/icon.png"));
}

}  // namespace
}  // namespace gullywump
