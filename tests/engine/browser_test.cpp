/*
 * Checks which addresses may reach the desktop's browser, what the program started for them
 * receives, and how a failure comes back as text. A shell script placed first on the PATH plays
 * that program and writes what it sees to files, which the test then polls for. The PATH belongs
 * to the whole process, so a change to it is undone before the test ends.
 */
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <thread>

#include "engine/host/browser.h"
#include "tests/engine/bare_engine.h"

namespace gullywump {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

/// A stand-in for the desktop's opener, first on the PATH while this lasts, which notes the
/// arguments that it was given and the descriptors that it has.
class FakeOpener {
public:
    FakeOpener() : oldPath_(std::getenv("PATH")) {
        // The list of descriptors is written first and the arguments are moved into place last, so
        // once the arguments can be read, both files are complete.
        const Path script = folder_.path() / "xdg-open";
        std::ofstream(script)
            << "#!/bin/sh\n"
               "ls /proc/$$/fd >\"$0.files\"\n"
               "printf '%s\\n' \"$@\" >\"$0.new\" && mv \"$0.new\" \"$0.arguments\"\n";
        permissions(script, std::filesystem::perms::owner_all);
        // The old PATH stays behind the folder because the script itself still needs ls and mv
        // from it.
        setenv("PATH", (folder_.path().string() + ':' + oldPath_).c_str(), 1);
    }
    FakeOpener(const FakeOpener&) = delete;
    ~FakeOpener() { setenv("PATH", oldPath_.c_str(), 1); }

    /// What it was called with, once it has run; nothing if it has not in the time given.
    std::optional<std::string> arguments(std::chrono::milliseconds patience = 5s) const {
        // Looks every 50 ms, as the opener runs in a process of its own; the default patience
        // allows 100 looks.
        for (auto waited = 0ms; waited < patience; waited += 50ms) {
            if (auto text = readFile(folder_.path() / "xdg-open.arguments")) return text;
            std::this_thread::sleep_for(50ms);
        }
        return std::nullopt;
    }
    std::string files() const { return readFile(folder_.path() / "xdg-open.files").value_or(""); }

private:
    TemporaryFolder folder_;
    std::string oldPath_;
};

TEST(Browser, OpensOnlyWebAddresses) {
    const std::pair<const char*, bool> addresses[] = {
        {"https://example.org/a page", true},
        {"HTTP://EXAMPLE.ORG", true},
        {"http://", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"-h", false},
        {"--manual", false},
        {"gamecenter:leaderboards:site", false},
        {" https://example.org", false},
        {"httpx://example.org", false},
    };
    for (const auto& [address, isOpened] : addresses) {
        EXPECT_EQ(isWebAddress(address), isOpened) << address;
    }
    // The half second is waited out in full here, since success means that the file does not
    // appear.
    const FakeOpener opener;
    EXPECT_THAT(openInBrowser("file:///etc/passwd"), testing::Optional(HasSubstr("http or https")));
    EXPECT_EQ(opener.arguments(500ms), std::nullopt) << "a refused address reaches no opener";
}

TEST(Browser, TheOpenerGetsTheAddressAloneAndNoneOfTheGamesFiles) {
    const FakeOpener opener;
    // Descriptors that a careless open or a library would leave to every program started, out of
    // the way of those that the opener's shell takes for itself.
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const int left[] = {open("/dev/null", O_RDONLY), pipeEnds[0], pipeEnds[1]};
    const std::vector<int> inheritable = {200, 201, 202};
    // A descriptor made by dup2 does not close on exec, so a child would inherit 200 to 202 unless
    // the code that starts it prevents that.
    for (std::size_t i = 0; i < inheritable.size(); ++i) {
        ASSERT_EQ(dup2(left[i], inheritable[i]), inheritable[i]);
        close(left[i]);
    }

    EXPECT_EQ(openInBrowser("https://example.org/a page"), std::nullopt);
    EXPECT_EQ(opener.arguments(), "https://example.org/a page\n");
    const std::string files = opener.files();
    // Matched as a whole line, since a bare 2 would also be found in 200.
    EXPECT_THAT(files, testing::ContainsRegex("(^|\n)2\n")) << "the opener keeps the console";
    for (int descriptor : inheritable) {
        EXPECT_THAT(files, testing::Not(HasSubstr(std::to_string(descriptor))))
            << "the opener has the game's " << descriptor;
        close(descriptor);
    }
}

TEST(Browser, WithoutAnOpenerSaysSoAndTheGameTellsThePlayer) {
    const TemporaryFolder emptyPath;
    const std::string oldPath = std::getenv("PATH");
    setenv("PATH", emptyPath.path().c_str(), 1);
    const auto trouble = openInBrowser("https://example.org");
    // Put back before the first expectation and before the engine below is built.
    setenv("PATH", oldPath.c_str(), 1);
    EXPECT_THAT(trouble, testing::Optional(HasSubstr("no xdg-open")));

    BareEngine bare;
    // Fails with a known text, which must turn up as the message of the alert.
    bare.engine.host.urlOpener = [](const std::string&) {
        return std::optional<std::string>("why");
    };
    bare.engine.openUrl("");
    EXPECT_TRUE(bare.engine.alerts.told().empty()) << "an address not configured opens nothing";
    bare.engine.openUrl("https://example.org");
    ASSERT_EQ(bare.engine.alerts.told().size(), 1u);
    EXPECT_EQ(bare.engine.alerts.told()[0].title, "The link could not be opened");
    EXPECT_EQ(bare.engine.alerts.told()[0].message, "why");
}

}  // namespace
}  // namespace gullywump
