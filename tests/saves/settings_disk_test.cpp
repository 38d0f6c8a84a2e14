/*
 * Runs the saved-game store on a SQLite whose disk a test can steer, to check what a later launch
 * finds after a power cut, failed reads, a kill or an interrupted repair. The tests share one
 * pattern: save through Settings, bring on trouble with SqliteDisk, an Outsider or files placed
 * beside the store, then launch again and compare the loaded values and the names left in the
 * folder. A kill is played out by copying files in the middle of a save and putting them back
 * later.
 */
#include <sys/stat.h>
#include <unistd.h>

#include "tests/saves/sqlite_disk.h"
#include "tests/support/damaged_store.h"
#include "tests/support/outsider.h"
#include "tests/support/test_game.h"

namespace gullywump {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Value = Settings::Value;

/// The store, and the disk beneath SQLite's calls.
struct StoreOnDisk : testing::Test {
    // Makes a new Settings over the same file, as a restart of the game would. In
    // launch().saveVar(...) the object is destroyed at the end of the statement, so the next line
    // starts with no session on the store.
    Settings launch() { return {file, console, holdsProgress}; }

    void winTwice() {
        Settings settings = launch();
        settings.saveTogether([&] {
            settings.saveVar("scn_level1_2", 1.0);
            settings.saveBest("scn_level1_1_highscore", "9000");
        });
        settings.saveTogether([&] {
            settings.saveVar("scn_level1_3", 1.0);
            settings.saveBest("scn_level1_2_highscore", "10000");
        });
    }

    void expectBothWins() {
        const Settings next = launch();
        EXPECT_EQ(next.loadVar("scn_level1_2"), Value(1.0));
        EXPECT_EQ(next.loadVar("scn_level1_3"), Value(1.0));
        EXPECT_EQ(next.loadVar("scn_level1_2_highscore"), Value("10000"));
    }

    /// What lies in the folder, by name.
    std::vector<std::string> names() const {
        std::vector<std::string> all;
        for (const auto& entry : std::filesystem::directory_iterator(documents.path()))
            all.push_back(entry.path().filename());
        // A directory is listed in no set order, while ElementsAre compares position by position.
        std::ranges::sort(all);
        return all;
    }

    // The order of these members matters: file is built from documents, and disk, declared last,
    // is destroyed first, while the folder still exists.
    const TemporaryFolder documents;
    const Path file = documents.path() / "settings.db";
    std::ostringstream console;
    // Optional, so that a test can end it with reset() and launch again without it.
    std::optional<SqliteDisk> disk{std::in_place};
};

TEST_F(StoreOnDisk, AWinIsKeptThroughAPowerCutRightAfterItsSave) {
    winTwice();
    disk->cutPower();
    disk.reset();
    expectBothWins();
    EXPECT_THAT(names(),
                ElementsAre("settings.db", "settings.db.journal-owner", "settings.db.progress"));
}

TEST_F(StoreOnDisk, ARepairIsOnDiskWholeBeforeItTakesTheName) {
    launch().saveVar("scn_level1_2", 1.0);
    // The table keeps its name but loses its columns, so the file is still a database, yet one
    // without the rows and columns that the game saved.
    Outsider(file).run("DROP TABLE tb_settings; CREATE TABLE tb_settings (stranger)");
    launch().saveVar("scn_level1_3", 1.0);
    EXPECT_THAT(disk->unsynced(), IsEmpty());
    disk->cutPower();
    disk.reset();
    EXPECT_THAT(names(), ElementsAre("settings.db", "settings.db.damaged",
                                     "settings.db.journal-owner", "settings.db.progress"));
    EXPECT_EQ(launch().loadVar("scn_level1_3"), Value(1.0));
}

// A disk that resets or a network folder that times out, well again afterwards.
TEST_F(StoreOnDisk, ReadErrorsAtLaunchAreNoDamageAndLeaveTheStoreAlone) {
    // 400 rows of 200 characters make 80,000 bytes of values, enough to spread the store over many
    // pages, so that a launch still has reads left to fail after 30 have been let through.
    const std::string filler(200, 'x');
    {
        Settings earlier = launch();
        earlier.saveTogether([&] {
            for (int row = 0; row < 400; ++row) earlier.saveVar(std::to_string(row), filler);
        });
    }
    winTwice();
    // From the file's header, through the check's walk of the pages, to the rows read after it.
    for (const int skipped : {0, 3, 10, 30}) {
        SCOPED_TRACE(skipped);
        disk->failReads(4, skipped);
        std::vector<std::string> told;
        Settings settings(
            file, console, holdsProgress,
            [&](const std::string& title, const std::string&) { told.push_back(title); });
        // Without this, a round whose launch made too few reads to reach a failure would prove
        // nothing.
        EXPECT_GT(disk->failedReads(), 0);
        EXPECT_THAT(told, ElementsAre("Not saved"));
        EXPECT_THAT(console.str(), testing::HasSubstr("playing on from memory"));
        // Emptied so that the next round finds the message of its own launch, not this one's.
        console.str("");
        disk->failReads(0);
        settings.saveVar("scn_level1_4", 1.0);
        // This session did not save scn_level1_3 itself, so the value has to come from what an
        // earlier one stored.
        EXPECT_EQ(settings.loadVar("scn_level1_3"), Value(1.0)) << "read once the disk is well";
    }
    EXPECT_THAT(names(),
                ElementsAre("settings.db", "settings.db.journal-owner", "settings.db.progress"));
    expectBothWins();
    EXPECT_EQ(launch().loadVar("399"), Value(filler));
}

// What a kill midway through a save's commit leaves, once its journal is on disk: the journal, the
// store as it was when the kill came, and the copy of progress as it was before the save.
struct Killed {
    std::string journal, store, progressCopy;

    // Puts back the journal and the copy of progress but not the store, because one caller
    // restores the half-written store and the other wants a different one there. Path(file) +=
    // appends to a temporary copy, so file itself stays as it was.
    void leaveBehind(const Path& file) const {
        ASSERT_TRUE(replaceFile(Path(file) += "-journal", journal));
        ASSERT_TRUE(replaceFile(Path(file) += ".progress", progressCopy));
    }
};

// The copy of progress is read before the save, the journal and store from inside it, just ahead
// of the write at which the hook's count equals storeWrites: 0 catches the store with no page of
// the commit written, 1 with one. The save then runs on to its end, so the caller must put the
// files back to get the state of a kill.
Killed killedMidCommit(SqliteDisk& disk, Settings& settings, const Path& file, int storeWrites) {
    Killed left{.progressCopy = readFile(Path(file) += ".progress").value()};
    disk.beforeWrite("settings.db", [&](int writes) {
        if (writes != storeWrites) return;
        left.journal = readFile(Path(file) += "-journal").value();
        left.store = readFile(file).value();
    });
    settings.saveVar("scn_level1_5", 1.0);
    // The hook refers to this call's parameters and locals, so it must be replaced before they go
    // out of scope.
    disk.beforeWrite("", {});
    return left;
}

TEST_F(StoreOnDisk, AJournalLeftByAKilledRunIsRolledIntoItsOwnStoreAlone) {
    winTwice();
    const std::string before = readFile(file).value();
    Killed killed;
    {
        Settings settings = launch();
        killed = killedMidCommit(*disk, settings, file, 1);  // One page of the commit written.
    }
    // An empty journal would mean that the hook's moment did not come, and an unchanged store that
    // there was nothing to take back. Either would let the checks below pass for the wrong reason.
    ASSERT_FALSE(killed.journal.empty());
    ASSERT_FALSE(killed.store == before);

    // Its own store: the journal takes the half-written commit back.
    killed.leaveBehind(file);
    // With std::ios::in the file is opened without being emptied or replaced, so the bytes go into
    // the same file that the journal was left for. The second half of the test renames another
    // file over it instead.
    std::ofstream(file, std::ios::binary | std::ios::in) << killed.store;
    expectBothWins();
    // The copy of progress dates from before this save too, so the unlock cannot come back from
    // there.
    EXPECT_EQ(launch().loadVar("scn_level1_5"), std::nullopt);
    EXPECT_THAT(names(),
                ElementsAre("settings.db", "settings.db.journal-owner", "settings.db.progress"));

    // Another device's store, brought by a sync tool after the kill, is not rolled back into.
    {
        Settings settings = launch();
        killed = killedMidCommit(*disk, settings, file, 0);
    }
    const Path synced = documents.path() / "synced.db";
    copy_file(file, synced);
    // The copy already holds scn_level1_5, as the interrupted save went on to finish after the
    // snapshot. Rolling the journal back into it would undo that row, and scn_level1_9 exists in
    // this store alone.
    Outsider(synced).run(
        "UPDATE tb_settings SET value_number = 1 WHERE name = 'SCN_LEVEL1_5'; "
        "INSERT INTO tb_settings VALUES ('SCN_LEVEL1_9', 'N', NULL, 1)");
    rename(synced, file);
    killed.leaveBehind(file);
    const Settings next = launch();
    EXPECT_EQ(next.loadVar("scn_level1_5"), Value(1.0));
    EXPECT_EQ(next.loadVar("scn_level1_9"), Value(1.0));
    EXPECT_EQ(next.loadVar("scn_level1_3"), Value(1.0));
    EXPECT_TRUE(readFile(documents.path() / "settings.db-journal.damaged") == killed.journal);
    EXPECT_THAT(console.str(), testing::HasSubstr("settings.db-journal is damaged (it was left for "
                                                  "a store that another has since replaced"));
}

// A pipe makes SQLite wait for ever, a folder fails every save.
TEST_F(StoreOnDisk, WhatIsNoPlainFileWhereSqliteOpensBesideTheStoreIsSetAside) {
    using std::filesystem::file_type;
    // The folder is given contents, so removing it as if it were an empty one would fail. The last
    // member is the type that the thing must still have once set aside.
    const std::tuple<const char*, std::function<void(const Path&)>, file_type> strangers[] = {
        {"pipe", [](const Path& name) { ASSERT_EQ(mkfifo(name.c_str(), 0600), 0); },
         file_type::fifo},
        {"folder", [](const Path& name) { create_directories(name / "inside"); },
         file_type::directory},
    };
    winTwice();
    alarm(60);  // A hang fails the test.
    for (const char* beside : {"-journal", "-wal", "-shm"}) {
        for (const auto& [kind, make, type] : strangers) {
            // Different in each of the six rounds, such as "-journalpipe" and "-walfolder", so a
            // row saved in an earlier round cannot satisfy the load.
            const std::string key = std::string(beside) + kind;
            SCOPED_TRACE(key);
            const Path name = Path(file) += beside;
            make(name);
            Settings settings = launch();
            EXPECT_EQ(settings.loadVar("scn_level1_3"), Value(1.0));
            settings.saveVar(key, 1.0);
            EXPECT_EQ(launch().loadVar(key), Value(1.0));
            const Path refuge = Path(name) += ".damaged";
            EXPECT_EQ(symlink_status(refuge).type(), type) << "kept whole";
            // The next kind is set aside under the same name, so this one has to be out of the
            // way.
            remove_all(refuge);
        }
    }
    // Cancels the alarm, whose signal would otherwise end the process during a later test.
    alarm(0);
    expectBothWins();
}

// Drafts that killed repairs left go, and their journals, but a file of the player's whose name
// only begins like a draft's stays.
TEST_F(StoreOnDisk, ALaunchRemovesOnlyTheDraftsThatRepairsLeftLongAgo) {
    launch().saveVar("scn_level1_2", 1.0);
    for (const char* name :
         {"settings.db.fresh-0badf00d", "settings.db.fresh-0badf00d-journal", "settings.db.fresh",
          "settings.db.fresh-journal", "settings.db.freshcopy", "settings.db.fresh-backup",
          "settings.db.fresh-0BADF00D", "settings.db.fresh-5678abcd"}) {
        const Path draft = documents.path() / name;
        ASSERT_TRUE(replaceFile(draft, "a draft"));
        // One draft is a minute old and has to stay as possibly still in use. The rest are two
        // hours old, so for them the name decides: "fresh-0badf00d" goes, but "fresh-0BADF00D",
        // "fresh-backup" and "freshcopy" stay.
        const auto age = std::string_view(name).ends_with("5678abcd") ? std::chrono::minutes(1)
                                                                      : std::chrono::hours(2);
        last_write_time(draft, std::filesystem::file_time_type::clock::now() - age);
    }
    EXPECT_EQ(launch().loadVar("scn_level1_2"), Value(1.0));
    EXPECT_THAT(names(), ElementsAre("settings.db", "settings.db.fresh-0BADF00D",
                                     "settings.db.fresh-5678abcd", "settings.db.fresh-backup",
                                     "settings.db.freshcopy", "settings.db.journal-owner",
                                     "settings.db.progress"));
}

// Each copy drafts under a name of its own and deletes no draft that another may be writing.
TEST_F(StoreOnDisk, TwoCopiesRepairingOneStoreAtOnceLoseNothing) {
    launch().saveVar("scn_level1_2", 1.0);
    damageTheIndex(file);
    const auto drafted = [&](const char* name, std::chrono::hours age) {
        const Path draft = documents.path() / name;
        ASSERT_TRUE(replaceFile(draft, "a draft"));
        last_write_time(draft, std::filesystem::file_time_type::clock::now() - age);
    };
    drafted("settings.db.fresh", std::chrono::hours(2));  // Killed long ago, or an older version's.
    drafted("settings.db.fresh-journal", std::chrono::hours(2));
    drafted("settings.db.fresh-0123abcd", std::chrono::hours(0));  // A third copy's, being written.

    std::ostringstream secondConsole;
    std::optional<Settings> second;
    bool isSecondLaunched = false;
    disk->beforeWrite("*.fresh-", [&](int) {
        // The flag is set before the second copy launches, because that copy's own repair may
        // write a draft and so enter this hook again. The exchange makes such a nested call return
        // at once instead of launching without end.
        if (std::exchange(isSecondLaunched, true)) return;
        second.emplace(file, secondConsole, holdsProgress);
        second->saveVar("scn_level1_4", 1.0);
    });
    std::vector<std::string> told;
    Settings first(file, console, holdsProgress,
                   [&](const std::string& title, const std::string&) { told.push_back(title); });
    disk->beforeWrite("", {});
    // Fatal, since second is empty if the hook did not run, and the lines below dereference it.
    ASSERT_TRUE(isSecondLaunched);
    first.saveVar("scn_level1_3", 1.0);
    second->saveVar("scn_level1_5", 1.0);

    const Settings next = launch();
    // One win from before the damage, two saved by the copies once both were running, and one
    // saved by the second while the first was in mid-repair.
    for (const char* won : {"scn_level1_2", "scn_level1_3", "scn_level1_4", "scn_level1_5"})
        EXPECT_EQ(next.loadVar(won), Value(1.0)) << won;
    EXPECT_THAT(told, IsEmpty()) << "the second copy's mend is merged into, not set aside";
    EXPECT_THAT(names(),
                ElementsAre("settings.db", "settings.db.damaged", "settings.db.fresh-0123abcd",
                            "settings.db.journal-owner", "settings.db.progress"));
}

}  // namespace
}  // namespace gullywump
