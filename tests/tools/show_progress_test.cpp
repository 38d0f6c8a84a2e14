/*
 * Feeds made-up build and test transcripts to the `tools/show-progress` script and compares its
 * output with the exact text expected. The tests go through `shownOf`, which saves the transcript
 * in a temporary folder and hands it to the script as standard input. Only the output is compared,
 * not the exit status.
 */
#include <gmock/gmock.h>
#include <fstream>

#include "tests/support/shell.h"
#include "tools/playtest/temporary_folder.h"

namespace gullywump {
namespace {

// What the script leaves of a transcript, away from a terminal.
std::string shownOf(const std::string& transcript) {
    const TemporaryFolder folder;
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the script opens the file.
    std::ofstream(folder.path() / "transcript") << transcript;
    return runShell(quoted(projectFile("tools/show-progress")) + " <" +
                    quoted(folder.path() / "transcript"))
        .output;
}

constexpr const char* configured = R"(Preset CMake variables:

  CMAKE_BUILD_TYPE="Release"

-- Configuring done
-- Build files have been written to: /somewhere/build
)";

TEST(ShowProgress, KeepsOnlyTheFailuresInFullAndTheSummary) {
    const std::string failure = R"(  2/3 Test  #2: Suite.Breaks ......***Failed    0.02 sec
[ RUN      ] Suite.Breaks
tests/suite_test.cpp:9: Failure
Expected equality of these values:
  1
  2
[  FAILED  ] Suite.Breaks (0 ms)
)";
    const std::string summary = R"(
67% tests passed, 1 tests failed out of 3

Total Test time (real) =   0.05 sec

The following tests FAILED:
	  2 - Suite.Breaks (Failed)
Errors while running CTest
)";
    // The compiler's warning survives, while the configure report, the build steps and the passed
    // tests go, even the test that passed after the failure.
    EXPECT_EQ(shownOf(configured + std::string(R"([0/2] Re-checking globbed directories...
[1/2] Building CXX object launch/main.cpp.o
tests/suite_test.cpp:4:6: warning: unused variable 'x' [-Wunused-variable]
[2/2] Linking CXX executable gullywump
Internal ctest changing into directory: /somewhere/build
Test project /somewhere/build
    Start 1: Suite.Works
    Start 2: Suite.Breaks
  1/3 Test  #1: Suite.Works .......   Passed    0.01 sec
    Start 3: Suite.WorksToo
)") + failure + "  3/3 Test  #3: Suite.WorksToo ....   Passed    0.01 sec\n" +
                      summary),
              "tests/suite_test.cpp:4:6: warning: unused variable 'x' [-Wunused-variable]\n" +
                  failure + summary);
    EXPECT_EQ(shownOf("[0/2] Re-checking globbed directories...\nninja: no work to do.\n"), "");
}

TEST(ShowProgress, CMakesReportComesWithTheErrorThatFollowsIt) {
    const std::string error = "CMake Error at CMakeLists.txt:3 (find_package):\n";
    EXPECT_EQ(shownOf(configured + error), configured + error);
    // The same report must vanish when no error follows, so what the script shows of it depends on
    // later lines.
    EXPECT_EQ(shownOf(configured), "");
}

}  // namespace
}  // namespace gullywump
