/*
 * Checks what reaches the settings store when a Settings object is destroyed while another program
 * locks, changes, replaces or deletes its file. A test saves through Settings, ends the object's
 * life at a chosen moment, then reads the file with plain SQL through Outsider or with a fresh
 * launch. Destruction stands for quitting, so scopes and the order of declarations decide what
 * happens when. The lock is taken only after Settings has been constructed, so that no launch is
 * held up.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "tests/support/outsider.h"
#include "tests/support/test_game.h"

namespace gullywump {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Value = Settings::Value;

struct LastSave : testing::Test {
    Settings launch() { return {file, console, holdsProgress}; }
    std::vector<std::string> wins() const {
        return Outsider(file).run("SELECT name FROM tb_settings WHERE name LIKE 'WON%' ORDER BY 1");
    }

    const TemporaryFolder documents;
    const Path file = documents.path() / "settings.db";
    std::ostringstream console;
};

/// Another program that holds the store's write lock from now, for a while.
class LockHolder {
public:
    LockHolder(const Path& file, std::chrono::milliseconds hold) : outsider_(file) {
        // Taken on the calling thread, so the lock is held once the constructor returns; the
        // thread only waits and lets go.
        outsider_.run("BEGIN EXCLUSIVE");
        holding_ = std::thread([this, hold] {
            std::this_thread::sleep_for(hold);
            outsider_.run("ROLLBACK");
        });
    }
    // The thread uses outsider_, so it must end before the members do; destroying a thread that is
    // still joinable would also end the program.
    ~LockHolder() { holding_.join(); }

private:
    Outsider outsider_;
    std::thread holding_;
};

TEST_F(LastSave, WaitsForALockHeldWhileThePlayerWinsAndQuits) {
    launch().saveVar("won before", 1.0);
    for (const auto hold : {500ms, 3000ms}) {
        SCOPED_TRACE(hold.count());
        std::optional<LockHolder> other;  // Let go only after the quit has begun.
        // Declared after the holder, so destroyed before it: the quit runs first, and the join in
        // ~LockHolder follows.
        Settings settings = launch();
        other.emplace(file, hold);
        settings.saveVar("won " + std::to_string(hold.count()), 1.0);
    }
    // The names sort as text, so "WON 3000" comes before "WON 500", and digits before letters.
    EXPECT_THAT(wins(), ElementsAre("WON 3000", "WON 500", "WON BEFORE"));
}

TEST_F(LastSave, GivesUpOnALockThatIsNeverLetGoWithinAFewSecondsAndSaysSo) {
    // The optional lets reset() run the destructor at a point where it can be timed, with the lock
    // still held.
    std::optional<Settings> settings;
    settings.emplace(file, console, holdsProgress);
    Outsider other(file);
    other.run("BEGIN EXCLUSIVE");
    settings->saveVar("won", 1.0);
    settings->saveVar("scn_level1_2", 1.0);
    const auto start = std::chrono::steady_clock::now();
    settings.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 8s);
    EXPECT_THAT(console.str(), HasSubstr("is lost, but for its progress, which "
                                         "settings.db.progress keeps for the next launch"));
    other.run("ROLLBACK");
    EXPECT_THAT(wins(), IsEmpty());
    // The unlock, kept beside the store, goes into it at the next launch; the rest is lost.
    const Settings next = launch();
    EXPECT_EQ(next.loadVar("scn_level1_2"), Value(1.0));
    EXPECT_EQ(next.loadVar("won"), std::nullopt);
}

// Each copy wins while another program holds the lock, and all quit at once when it lets go.
TEST_F(LastSave, EightCopiesQuittingAtOnceKeepEveryWin) {
    constexpr int copies = 8;
    constexpr int winsEach = 3;
    launch();
    int ready[2];
    int start[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(start), 0);
    std::vector<pid_t> children;
    for (int copy = 0; copy < copies; ++copy) {
        const pid_t child = fork();
        if (child == 0) {
            // The read below sees the end of the pipe only when each write end is closed, the
            // child's own inherited copy among them.
            close(start[1]);
            std::ostringstream quiet;
            {
                Settings settings(file, quiet, holdsProgress);
                char go = 0;
                (void)!write(ready[1], &go, 1);
                (void)!read(start[0], &go, 1);
                // The numbers do not overlap between copies: copy 0 saves 0 to 2 and copy 7 saves
                // 21 to 23, so 24 rows are due.
                for (int win = 0; win < winsEach; ++win)
                    settings.saveVar("won " + std::to_string(copy * winsEach + win), 1.0);
            }
            // The scope above has destroyed the Settings; _Exit then skips the destructors and
            // exit handlers that the child inherited from the parent's test run.
            std::_Exit(0);
        }
        children.push_back(child);
    }
    close(start[0]);
    char launched = 0;
    for (int copy = 0; copy < copies; ++copy) (void)!read(ready[0], &launched, 1);
    {
        const LockHolder other(file, 2000ms);
        // No byte is sent: closing the last write end wakes the waiting children together. The
        // lock is already held by then, and the holder's destructor waits until it is released.
        close(start[1]);
    }
    for (const pid_t child : children) {
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    EXPECT_EQ(wins().size(), copies * winsEach);
}

/// Something that a backup or sync tool does to the store after the win's save, before the quit.
struct Meddling {
    std::string name;
    std::function<void(const Path& file, const Path& older)> meddle;
};

void PrintTo(const Meddling& meddling, std::ostream* stream) { *stream << meddling.name; }

struct QuitAfterMeddling : LastSave, testing::WithParamInterface<Meddling> {};

TEST_P(QuitAfterMeddling, LeavesEveryWinUnderTheName) {
    launch().saveVar("won before", 1.0);
    const Path older = documents.path() / "older.db";
    copy_file(file, older);
    {
        Settings settings = launch();
        settings.saveVar("won", 1.0);
        settings.saveVar("volume", 0.5);
        GetParam().meddle(file, older);
    }
    EXPECT_THAT(wins(), ElementsAre("WON", "WON BEFORE"));
    EXPECT_EQ(launch().loadVar("volume"), Value(0.5));
    EXPECT_EQ(console.str(), "");
}

INSTANTIATE_TEST_SUITE_P(
    , QuitAfterMeddling,
    testing::Values(Meddling{"AnOlderCopyRenamedOver",
                             [](const Path& file, const Path& older) { rename(older, file); }},
                    Meddling{"ChangedInPlaceToLess",
                             [](const Path& file, const Path&) {
                                 // The file stays the same one and only loses rows, so a check of
                                 // its identity alone would not notice the change.
                                 Outsider(file).run(
                                     "DELETE FROM tb_settings WHERE name != 'WON BEFORE'");
                             }},
                    Meddling{"Deleted", [](const Path& file, const Path&) { remove(file); }}),
    [](const auto& each) { return each.param.name; });

}  // namespace
}  // namespace gullywump
