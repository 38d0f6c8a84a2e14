/*
 * Checks which documents folder the desktop host picks from the environment, each case in a child
 * process that reports through standard error, and that random draws fill their range exactly.
 */
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <set>

#include "tests/engine/bare_engine.h"

namespace gullywump {
namespace {

TEST(DesktopHost, SavesInTheUsersDataFolderUnlessGivenAnother) {
    // In a process of its own, which may do as it likes to its environment.
    const auto printFolders = [] {
        setenv("HOME", "/home/ann", 1);
        // Only the absolute path is taken; the relative and the empty one both fall back to the
        // folder under HOME, which the pattern's {2} counts.
        for (const char* dataHome : {"/data", "relative", ""}) {
            setenv("XDG_DATA_HOME", dataHome, 1);
            std::cerr << desktopHost({}).documentsFolder.string() << ' ';
        }
        std::cerr << desktopHost("/given").documentsFolder.string();
        // Ends the child at once, without running exit handlers or static destructors; standard
        // error is unbuffered, so nothing printed is lost.
        std::_Exit(0);
    };
    EXPECT_EXIT(printFolders(), testing::ExitedWithCode(0),
                "^/data/gullywump (/home/ann/.local/share/gullywump ){2}/given$");
}

TEST(DesktopHost, WithoutAHomeInItsEnvironmentSavesInTheUsersOwn) {
    const std::string own = Path(getpwuid(getuid())->pw_dir) / ".local/share/gullywump";
    const auto printFolders = [] {
        unsetenv("XDG_DATA_HOME");
        // Leaves the starting folder, so that a path worked out from the working directory cannot
        // pass for the user's home.
        if (chdir("/tmp") != 0) std::_Exit(1);
        setenv("HOME", "", 1);
        std::cerr << desktopHost({}).documentsFolder.string() << ' ';
        unsetenv("HOME");
        std::cerr << desktopHost({}).documentsFolder.string();
        std::_Exit(0);
    };
    EXPECT_EXIT(printFolders(), testing::ExitedWithCode(0), "^" + own + ' ' + own + '$');
}

TEST(Chance, DrawsEveryNumberOfItsRangeAndNoOther) {
    Random random(1);
    std::set<int> drawn;
    // Were the draws even, 500 would miss a given one of the five numbers with chance 0.8^500,
    // about 10^-48.
    for (int i = 0; i < 500; ++i) drawn.insert(random.between(-2, 2));
    EXPECT_THAT(drawn, testing::ElementsAre(-2, -1, 0, 1, 2));
}

}  // namespace
}  // namespace gullywump
