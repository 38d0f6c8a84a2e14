#include <gmock/gmock.h>
#include <fstream>
#include <sstream>

#include "tests/support/shell.h"
#include "tools/playtest/temporary_folder.h"

namespace gullywump {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

std::string whereIs(const std::string& program) {
    const Finished found = runShell("command -v " + program);
    return found.output.substr(0, found.output.find('\n'));
}

// A PATH of the few programs that the script needs, with stand-ins for the system's: one package of
// the "ci" group is missing, apt writes a status line, and sudo closes descriptors as the real one.
struct InstallPackages : testing::Test {
    InstallPackages() {
        create_directory(programs);
        for (const char* tool : {"bash", "sh", "env", "awk", "sort", "mktemp", "grep", "tail",
                                 "sed", "dirname", "cat"}) {
            create_symlink(whereIs(tool), programs / tool);
        }
        write("id", "echo 1000");
        write("dpkg-query", R"([ "$4" = sqlite3 ] && echo not-installed || echo installed)");
        write("apt-get", R"(echo "$*" >>")" + (folder.path() / "apt-calls").string() + R"("
fd=${2#APT::Status-Fd=}
{ echo "dlstatus:1:42.5:Fetching sqlite3" >&"$fd"; } 2>/dev/null
echo "apt's own words")");
    }

    void write(const std::string& name, const std::string& body) {
        std::ofstream(programs / name) << "#!/bin/sh\n" << body << '\n';
        permissions(programs / name, std::filesystem::perms::owner_all);
    }

    void giveSudo(bool allowed) {
        std::ostringstream body;
        body << "[ \"$1\" = -v ] && exit " << (allowed ? 0 : 1) << R"(
for fd in 3 4 5 6 7 8 9; do eval "exec $fd>&-"; done
exec "$@")";
        write("sudo", body.str());
    }

    // On a terminal, as the progress line is drawn only there.
    Finished install() {
        const std::string script = quoted(projectFile("tools/install-packages")) + " ci";
        return runShell("env PATH=" + quoted(programs) + " SHELL=" + quoted(programs / "sh") +
                        " TMPDIR=" + quoted(folder.path()) + " " + quoted(whereIs("script")) +
                        " -qec " + quoted(script) + " /dev/null");
    }

    std::string aptCalls() const { return readFile(folder.path() / "apt-calls").value_or(""); }

    TemporaryFolder folder;
    Path programs = folder.path() / "bin";
};

TEST_F(InstallPackages, ShowsAptsProgressThroughSudo) {
    giveSudo(true);
    const Finished finished = install();
    EXPECT_EQ(finished.status, 0) << finished.output;
    EXPECT_THAT(
        finished.output,
        AllOf(HasSubstr("Missing packages: sqlite3"), HasSubstr("sudo may ask for your password"),
              HasSubstr(" 42%  Fetching sqlite3"), Not(HasSubstr("apt's own words")),
              HasSubstr("Installed: sqlite3.")));
    EXPECT_EQ(aptCalls(),
              "-o APT::Status-Fd=3 update\n"
              "-o APT::Status-Fd=3 install -y --no-install-recommends sqlite3\n");
}

TEST_F(InstallPackages, WithoutSudoOrItsLeaveSaysWhatIsMissingAndTheCommandThatInstallsIt) {
    const struct {
        bool hasSudo;
        const char* command;
    } cases[] = {
        {false, "su -c 'apt-get update && apt-get install -y --no-install-recommends sqlite3'"},
        {true, "sudo apt-get update && sudo apt-get install -y --no-install-recommends sqlite3"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.command);
        if (each.hasSudo) giveSudo(false);
        const Finished finished = install();
        EXPECT_EQ(finished.status, 1);
        EXPECT_THAT(finished.output, AllOf(HasSubstr("Missing packages: sqlite3"),
                                           HasSubstr("  " + std::string(each.command))));
        EXPECT_EQ(aptCalls(), "");
    }
}

}  // namespace
}  // namespace gullywump
