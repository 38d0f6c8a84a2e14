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
    // The search uses the test's own PATH, not the cut-down one. If nothing is found, the output
    // is empty and so is the answer.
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
        // Whatever it is asked, the answer is 1000, so the script takes its user for one who is
        // not root.
        write("id", "echo 1000");
        write("dpkg-query", R"([ "$4" = sqlite3 ] && echo not-installed || echo installed)");
        // The descriptor's number is cut from the second argument: "APT::Status-Fd=3" leaves 3. If
        // that descriptor is closed, the shell's complaint is dropped and the status line is lost,
        // which a test then notices as missing progress.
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
        // `sudo -v` only answers whether the user has leave. Any other call closes descriptors 3
        // to 9 and then becomes the given command, so a descriptor 3 opened before sudo does not
        // reach apt-get.
        body << "[ \"$1\" = -v ] && exit " << (allowed ? 0 : 1) << R"(
for fd in 3 4 5 6 7 8 9; do eval "exec $fd>&-"; done
exec "$@")";
        write("sudo", body.str());
    }

    // On a terminal, as the progress line is drawn only there.
    Finished install() {
        const std::string script = quoted(projectFile("tools/install-packages")) + " ci";
        // The command passes through two shells, hence the two rounds of quoting. `script` is
        // given by its full path because the cut-down PATH lacks it; it starts the command with
        // $SHELL, and -e makes it pass on the command's exit status.
        return runShell("env PATH=" + quoted(programs) + " SHELL=" + quoted(programs / "sh") +
                        " TMPDIR=" + quoted(folder.path()) + " " + quoted(whereIs("script")) +
                        " -qec " + quoted(script) + " /dev/null");
    }

    // The log does not exist until apt-get is first called, so "" means that it never was.
    std::string aptCalls() const { return readFile(folder.path() / "apt-calls").value_or(""); }

    // Must stay above `programs`, whose initial value is made from it.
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
    // Each command with the words that bring it in: su is for one who is not root.
    const struct {
        bool hasSudo;
        const char* lead;
        const char* command;
    } cases[] = {
        {false, "sudo is not installed. With root's password:",
         "su -c 'apt-get update && apt-get install -y --no-install-recommends sqlite3'"},
        {true, "Someone who may use sudo can install them with:",
         "sudo apt-get update && sudo apt-get install -y --no-install-recommends sqlite3"},
    };
    // The cases share one folder, so their order matters: the first needs sudo to be absent, and
    // the second puts it there for good.
    for (const auto& each : cases) {
        SCOPED_TRACE(each.command);
        if (each.hasSudo) giveSudo(false);
        const Finished finished = install();
        EXPECT_EQ(finished.status, 1);
        // The line break is "\r\n" because the terminal that `script` provides turns each newline
        // into that pair.
        EXPECT_THAT(finished.output,
                    AllOf(HasSubstr("Missing packages: sqlite3"),
                          HasSubstr(std::string(each.lead) + "\r\n  " + each.command)));
        EXPECT_EQ(aptCalls(), "");
    }
}

// Elsewhere than Debian: no dpkg-query or apt-get, and stand-ins for the ways the build looks for
// what it needs, of which the test's `absent` are missing.
struct InstallPackagesElsewhere : InstallPackages {
    InstallPackagesElsewhere() {
        std::filesystem::remove(programs / "dpkg-query");
        std::filesystem::remove(programs / "apt-get");
        for (const char* tool : {"find", "rm", "cat"}) {
            // The base fixture has linked some of these already, and create_symlink throws if the
            // name is taken.
            if (!exists(programs / tool)) create_symlink(whereIs(tool), programs / tool);
        }
        // The font is looked for where the build looks, and the real one is there.
        for (const char* program : {"g++", "cmake", "ninja", "pkg-config", "python3"}) {
            write(program, "exit 0");
        }
    }

    Finished installFor(const std::string& groups, const std::vector<std::string>& absent) {
        std::string unfound;
        // With "box2d" and "ninja" absent, the loops below begin "for name in box2d ninja". With
        // none absent the list is empty, so they run no rounds and report nothing missing.
        for (const std::string& each : absent) unfound += " " + each;
        // Refuses by its exit status when the second argument is an absent name, while the false
        // cmake reports absent names in what it prints.
        write("pkg-config",
              "for name in" + unfound + "; do [ \"$2\" = $name ] && exit 1; done; exit 0");
        write("cmake", R"(for name in)" + unfound + R"(; do
    case "$*" in *-Dnames=*$name*) echo "missing: $name" ;; esac
done)");
        // This one is looked for as a program, so it has to be gone from the folder.
        if (std::ranges::find(absent, "ninja") != absent.end())
            std::filesystem::remove(programs / "ninja");
        return runShell("env PATH=" + quoted(programs) + " " +
                        quoted(projectFile("tools/install-packages")) + " " + groups);
    }
};

TEST_F(InstallPackagesElsewhere, NamesWhatTheBuildLooksForAndCannotFind) {
    const Finished finished =
        installFor("play test", {"SDL2_mixer", "box2d", "benchmark", "ninja"});
    EXPECT_EQ(finished.status, 1);
    EXPECT_THAT(finished.output,
                AllOf(HasSubstr("This is not Debian, so nothing is installed for you."),
                      HasSubstr("\n  the program ninja\n"),
                      HasSubstr("\n  SDL2_mixer, found by pkg-config\n"),
                      HasSubstr("\n  box2d, found by CMake\n"),
                      HasSubstr("\n  benchmark, found by CMake\n"), Not(HasSubstr("-dev"))));
    // One line of heading and one for each of the four absent things, so nothing is named twice
    // and nothing else is reported.
    EXPECT_EQ(std::ranges::count(finished.output, '\n'), 5) << finished.output;
}

TEST_F(InstallPackagesElsewhere, SaysNothingWhenAllIsThere) {
    const Finished finished = installFor("play test", {});
    EXPECT_EQ(finished.status, 0);
    EXPECT_EQ(finished.output, "");
}

}  // namespace
}  // namespace gullywump
