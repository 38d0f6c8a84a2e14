/*
 * Puts a saved game through one trouble after another and checks that the player's wins survive.
 * Each case is a Trouble: its begin function spoils the folder before the launch, and may leave
 * functions in the Session to run after the launch or between two wins. The test body then
 * compares the files left on disk, the alerts and the console with the fields of the case, and
 * launches once more to read the leaderboard. Two further tests cover a file in place of the
 * folder and a damaged store on a full disk.
 */
#include <sys/stat.h>

#include "level/scoring.h"
#include "tests/app/custom_build.h"
#include "tests/support/damaged_store.h"
#include "tests/support/full_disk.h"
#include "tests/support/outsider.h"

namespace gullywump {
namespace {

using namespace testing;

// 100 shifted left by 30 is 107,374,182,400 bytes. The files are stretched to this with
// resize_file, which on file systems with sparse files takes up next to no disk.
constexpr std::uintmax_t hundredGigabytes = std::uintmax_t{100} << 30;

/// Puts a named pipe where the game keeps a file.
void makePipe(const Path& file) {
    // mkfifo fails if the name is taken, so the file there goes first; removing one that does not
    // exist is no error.
    remove(file);
    ASSERT_EQ(mkfifo(file.c_str(), 0600), 0) << file;
}

/// Another store, as a sync tool brings it: renamed over the game's own while it is open.
void replaceStore(const Path& documents, const char* change) {
    // The copy lies in the same folder, so the rename stays within one file system and replaces
    // the store in one step. A game that has the old file open goes on holding that one, no longer
    // reachable by its name.
    const Path copy = documents / "settings.db.synced";
    copy_file(documents / "settings.db", copy);
    Outsider(copy).run(change);
    rename(copy, documents / "settings.db");
}

/// What the player's session meets.
struct Session {
    // A trouble may point this to another folder before the launch, so the checks take the path
    // from here and not from the fixture's folder.
    Path documents;
    /// After the launch, before the first win.
    std::function<void()> meanwhile = [] {};
    /// Between the first win and the second.
    std::function<void()> endTrouble = [] {};
};

/// What a level's end saves: the next level, its high score and its job site's total.
void win(TestGame& game, int level, int total) {
    // With level 2 and total 10000, this unlocks scn_level1_3, settles the high score of
    // scn_level1_2 and then submits the total of its job site.
    const std::string ID = "scn_level1_" + std::to_string(level);
    game.app().lockAndKey.unlock("scn_level1_" + std::to_string(level + 1));
    settleHighScore(game.app(), ID, total);
    submitJobSiteTotal(game.app(), ID);
}

// Stands for another window: a second game over the same folder, which wins level 1_2 and is gone
// again when this returns.
void launchAndWin(const Path& documents, int total) {
    TestGame game({.documents = documents});
    game.frames(splashFrames + loadingFrames);
    win(game, 2, total);
}

// The store holds names in capitals, though they are saved in small letters. 1_2 comes from the
// earlier progress, 1_3 and 1_4 from the two wins; where the earlier progress is deleted first,
// just the latter two are left.
const std::vector<std::string> allUnlocked = {"SCN_LEVEL1_2", "SCN_LEVEL1_3", "SCN_LEVEL1_4"};
const std::vector<std::string> wonUnlocked = {"SCN_LEVEL1_3", "SCN_LEVEL1_4"};

/// Unless it says otherwise, a session ends with all that was won on disk.
struct Trouble {
    // Also the name of the test case, so it must be unique and made of letters, digits and
    // underscores.
    std::string name;
    // Runs before the launch. It may keep a reference to the session, which belongs to the fixture
    // and outlives the game.
    std::function<void(Session&)> begin;
    std::optional<std::string> highScore2 = "10000", highScore3 = "700";  ///< Of 1_2 and 1_3.
    std::vector<std::string> unlocked = allUnlocked;
    /// An earlier version's boards, which are only ever read.
    std::optional<std::string> leaderboards = "1 9000\n", counter;
    std::string board = "10700";  ///< What the first job site's board shows at the next launch.
    // Must be listed in alphabetical order, as the names found in the folder are sorted before
    // they are compared.
    std::vector<std::string> setAside;
    // A regular expression. Left empty, it also demands that no alert was told and that the
    // console has no "cannot save".
    std::string alert;  ///< The one word to the player of the session, if any.
    std::string alertTitle = "Not saved";
    // A regular expression to be found somewhere in the console output; an empty one matches
    // whatever is there.
    std::string console;
};

// GoogleTest finds this by its name and prints the case's name in place of the raw bytes of the
// struct.
void PrintTo(const Trouble& trouble, std::ostream* stream) { *stream << trouble.name; }

class SavedGameTrouble : public TestWithParam<Trouble> {
protected:
    std::optional<std::string> storedIn(const std::string& file) const {
        return readFile(session.documents / file);
    }

    // A store that does not exist counts as one without rows, which is what the case of the
    // overlong path expects.
    std::vector<std::string> storedSettings(const char* sql) const {
        const Path file = session.documents / "settings.db";
        if (!exists(file)) return {};
        return Outsider(file).run(sql);
    }

    // Must stay above the session, whose initializer reads its path: members are initialized in
    // the order of their declaration.
    const TemporaryFolder folder;
    Session session{.documents = folder.path()};
};

// Each session: a store with earlier progress meets its trouble; the game launches, the player
// wins level 1_2 with 10000, the trouble may end, and the player wins level 1_3 with 700.
TEST_P(SavedGameTrouble, NeverLosesWhatThePlayerHasWon) {
    const Trouble& trouble = GetParam();
    {
        // The block closes this store before the trouble begins, so that its files can be
        // replaced, deleted or locked from outside.
        Settings earlier(folder.path() / "settings.db", std::cerr, holdsProgress);
        earlier.saveVar("scn_level1_2", 1.0);
        earlier.saveVar("scn_level1_2_highscore", "9000");
    }
    ASSERT_TRUE(replaceFile(folder.path() / "leaderboards.txt", "1 9000\n"));
    // The counter goes up by one at a launch: from 1 to 2 in most cases, to 3 when a second window
    // opens too, and to 1 when the old file is deleted or set aside and a new one can be written.
    ASSERT_TRUE(replaceFile(folder.path() / "crossRate.txt", "1"));
    trouble.begin(session);

    std::string console;
    {
        TestGame game({.documents = session.documents});
        game.frames(splashFrames + loadingFrames);
        // The launch has read the store by now, so what happens here goes on behind the game's
        // back. The trouble ends between the wins, so the first win must be held in memory and
        // reach the disk with the second.
        session.meanwhile();
        win(game, 2, 10000);
        session.endTrouble();
        win(game, 3, 700);

        EXPECT_EQ(game.sceneName(), "scn_homepage") << "play goes on";
        // Also true after a launch that met a locked store: 1_2 could not be read then, but must
        // be known once the lock is gone.
        EXPECT_EQ(game.app().lockAndKey.isUnlocked("scn_level1_2"),
                  std::ranges::count(trouble.unlocked, "SCN_LEVEL1_2") == 1)
            << "the job site shows what the store holds, however late it was read";
        const Alerts& alerts = game.game.engine.alerts;
        EXPECT_EQ(alerts.current(), nullptr) << "the player is told, not asked";
        if (trouble.alert.empty()) {
            EXPECT_THAT(alerts.told(), IsEmpty());
        } else {
            ASSERT_THAT(alerts.told(), SizeIs(1)) << "only the first trouble is told";
            EXPECT_EQ(alerts.told()[0].title, trouble.alertTitle);
            EXPECT_THAT(alerts.told()[0].message, ContainsRegex(trouble.alert));
        }
        // Taken before the game is destroyed. The files are looked at after that, as the session
        // left them.
        console = game.console.str();
    }

    // Tells a missing row, nullopt, from a row with an empty value.
    const auto highScore = [&](const char* name) -> std::optional<std::string> {
        const std::string sql =
            std::string("SELECT value_string FROM tb_settings WHERE name = '") + name + "'";
        const auto rows = storedSettings(sql.c_str());
        return rows.empty() ? std::nullopt : std::optional(rows[0]);
    };
    EXPECT_EQ(highScore("SCN_LEVEL1_2_HIGHSCORE"), trouble.highScore2);
    EXPECT_EQ(highScore("SCN_LEVEL1_3_HIGHSCORE"), trouble.highScore3);
    // The pattern also matches the high score rows; the conditions on type and value leave them
    // out, since scores are kept as strings and unlocks as the number 1.
    EXPECT_THAT(storedSettings("SELECT name FROM tb_settings WHERE name LIKE 'SCN_LEVEL%' AND "
                               "type = 'N' AND value_number = 1 ORDER BY name"),
                ElementsAreArray(trouble.unlocked));
    EXPECT_EQ(storedIn("leaderboards.txt"), trouble.leaderboards);
    EXPECT_EQ(storedIn("crossRate.txt"), trouble.counter);

    std::vector<std::string> refuges;
    for (const auto& entry : std::filesystem::directory_iterator(session.documents)) {
        const std::string name = entry.path().filename();
        // Matches the mark anywhere in a name, so an unexpected extra copy with a further ending
        // would show up too.
        if (name.find(".damaged") != std::string::npos) refuges.push_back(name);
    }
    // A directory is listed in no particular order.
    std::ranges::sort(refuges);
    EXPECT_EQ(refuges, trouble.setAside);
    for (const std::string& refuge : refuges) {
        if (refuge == "settings.db.damaged") continue;
        const Path kept = session.documents / refuge;
        // A set-aside pipe is neither a regular file nor a folder, so for it the name alone is
        // checked.
        if (is_regular_file(kept)) {
            EXPECT_EQ(file_size(kept), hundredGigabytes) << "kept whole";
        }
        if (is_directory(kept)) {
            EXPECT_TRUE(exists(kept / "inside")) << "kept whole";
        }
    }
    EXPECT_THAT(console, ContainsRegex(trouble.console));
    if (trouble.alert.empty()) {
        EXPECT_THAT(console, Not(HasSubstr("cannot save")));
    }

    // A new launch over the same files must show the sum of both high scores: 10000 + 700 = 10700,
    // or 12700 where another copy had 12000.
    TestGame next({.documents = session.documents});
    next.frames(splashFrames + loadingFrames);
    Alerts& alerts = next.game.engine.alerts;
    next.game.leaderboards.showLeaderboards();
    // Other alerts may stand in front of the leaderboards. The loop also stops when none is left,
    // and the assertion below then fails before the null pointer is used.
    while (alerts.current() != nullptr && alerts.current()->title != "Leaderboards")
        alerts.click(1);  // Not now, to the rating prompt.
    ASSERT_NE(alerts.current(), nullptr);
    EXPECT_THAT(alerts.current()->message, HasSubstr("Safe Harbor\t" + trouble.board + "\n"));
}

TEST(SavedGameFolder, OneThatIsAFileIsToldAsSuchOnTheConsoleAndToThePlayer) {
    const TemporaryFolder folder;
    const Path documents = folder.path() / "saves";
    // A regular file takes the name, so no folder can be made there.
    ASSERT_TRUE(replaceFile(documents, "not a folder"));
    TestGame game({.documents = documents});
    game.frames(splashFrames + loadingFrames);
    EXPECT_EQ(game.sceneName(), "scn_homepage") << "play goes on";
    const auto& told = game.game.engine.alerts.told();
    ASSERT_THAT(told, SizeIs(1));
    EXPECT_EQ(told[0].title, "Not saved");
    EXPECT_THAT(told[0].message, HasSubstr("(" + documents.string() + ": it is a file.)"));
    EXPECT_THAT(game.console.str(), HasSubstr("the saves cannot be kept in " + documents.string() +
                                              ": it is a file\n"));
    // The file in the way must be left as it was.
    EXPECT_EQ(readFile(documents), "not a folder");
}

// Fields left out keep the defaults of Trouble. Those given must follow the order of its
// declaration, as designated initializers require.
INSTANTIATE_TEST_SUITE_P(
    , SavedGameTrouble,
    Values(
        Trouble{.name = "LockedAtLaunchForAWhile",
                .begin =
                    [](Session& session) {
                        // The lock lasts as long as this connection is open. Shared ownership by
                        // endTrouble keeps it open after begin returns, and std::function needs a
                        // callable that can be copied.
                        auto other = std::make_shared<Outsider>(session.documents / "settings.db");
                        other->run("BEGIN EXCLUSIVE");
                        session.endTrouble = [other] { other->run("ROLLBACK"); };
                    },
                .highScore2 = "10000",
                .highScore3 = "700",
                .unlocked = allUnlocked,
                .counter = "2",
                .alert = "because another program is using your saved game",
                .console = "cannot save to .*settings.db \\(database is locked\\); playing on"},
        Trouble{.name = "NoRoomOnTheDiskAtTheFirstLaunch",
                .begin =
                    [](Session& session) {
                        // With the progress copy gone as well, nothing of the earlier unlock of
                        // 1_2 is left to be found, hence wonUnlocked.
                        for (const char* file : {"settings.db", "settings.db.progress",
                                                 "leaderboards.txt", "crossRate.txt"})
                            remove(session.documents / file);
                        // The disk is full for as long as the FullDisk exists. The optional lets
                        // endTrouble destroy it while the shared pointer lives on.
                        auto room = std::make_shared<std::optional<FullDisk>>(std::in_place);
                        session.endTrouble = [room] { room->reset(); };
                    },
                .highScore2 = "10000",
                .highScore3 = "700",
                .unlocked = wonUnlocked,
                .leaderboards = std::nullopt,
                .alert = "because the disk would not take it",
                .console = "cannot save to .*settings.db \\(disk I/O error\\); playing on"},
        Trouble{.name = "AnotherWindowDidBetterSinceThisOneRead",
                .begin =
                    [](Session& session) {
                        // This game has read 9000 and wins with 10000 after the other has stored
                        // 12000; the lower score must not replace the higher one.
                        session.meanwhile = [&session] { launchAndWin(session.documents, 12000); };
                    },
                .highScore2 = "12000",
                .highScore3 = "700",
                .unlocked = allUnlocked,
                .counter = "3",
                .board = "12700"},
        Trouble{.name = "ALeaderboardLineThatIsNoScore",
                .begin =
                    [](Session& session) {
                        // The line without a score must neither stop the game nor be tidied away:
                        // the file is expected back byte for byte.
                        ASSERT_TRUE(replaceFile(session.documents / "leaderboards.txt",
                                                "1 9000\nxx\n2 7000\n"));
                    },
                .highScore2 = "10000",
                .highScore3 = "700",
                .unlocked = allUnlocked,
                .leaderboards = "1 9000\nxx\n2 7000\n",
                .counter = "2"},
        Trouble{.name = "SideFilesOfAHundredGigabytes",
                .begin =
                    [](Session& session) {
                        for (const char* file : {"leaderboards.txt", "crossRate.txt"})
                            resize_file(session.documents / file, hundredGigabytes);
                    },
                .highScore2 = "10000",
                .highScore3 = "700",
                .unlocked = allUnlocked,
                .leaderboards = std::nullopt,
                .counter = "1",
                .setAside = {"crossRate.txt.damaged", "leaderboards.txt.damaged"},
                .console = "leaderboards.txt is damaged \\(it is larger than the game ever "
                           "writes\\); it is kept as leaderboards.txt.damaged"},
        Trouble{.name = "ATableWithoutItsPrimaryKey",
                .begin =
                    [](Session& session) {
                        // CREATE TABLE AS copies the rows but no primary key. They can still be
                        // read, but SQLite refuses an ON CONFLICT clause that matches no key.
                        Outsider(session.documents / "settings.db")
                            .run(
                                "CREATE TABLE copy AS SELECT * FROM tb_settings; "
                                "DROP TABLE tb_settings; ALTER TABLE copy RENAME TO tb_settings");
                    },
                .highScore2 = "10000",
                .highScore3 = "700",
                .unlocked = allUnlocked,
                .counter = "2",
                .setAside = {"settings.db.damaged"},
                .alert = "What could be read of it is carried into a fresh one",
                .alertTitle = "Saved game damaged",
                .console = "settings.db is damaged \\(ON CONFLICT clause does not match"},
        Trouble{.name = "AStoreThatIsNoDatabase",
                .begin =
                    [](Session& session) {
                        ASSERT_TRUE(replaceFile(session.documents / "settings.db", "a list"));
                    },
                // Its progress comes back from the copy beside it.
                .counter = "2",
                .setAside = {"settings.db.damaged"},
                .alert = "What could be read of it is carried into a fresh one",
                .alertTitle = "Saved game damaged",
                .console = "settings.db is damaged \\(file is not a database\\)"},
        Trouble{
            .name = "AnIndexThatIsDamaged",
            .begin = [](Session& session) { damageTheIndex(session.documents / "settings.db"); },
            .counter = "2",
            .setAside = {"settings.db.damaged"},
            .alert = "What could be read of it is carried into a fresh one",
            .alertTitle = "Saved game damaged",
            .console = "settings.db is damaged \\(database disk image is malformed\\)"},
        Trouble{.name = "ReplacedMidGameByASyncedCopyThatDidBetterButLacksAnUnlock",
                .begin =
                    [](Session& session) {
                        session.meanwhile = [&session] {
                            // The copy is made after the launch, so it holds the earlier 9000
                            // until this raises it to 12000. The game must keep that better score
                            // and yet put back the unlock that the copy lacks.
                            replaceStore(session.documents,
                                         "UPDATE tb_settings SET value_string = '12000' WHERE "
                                         "name = 'SCN_LEVEL1_2_HIGHSCORE'; DELETE FROM "
                                         "tb_settings WHERE name = 'SCN_LEVEL1_2'");
                        };
                    },
                .highScore2 = "12000",
                .counter = "2",
                .board = "12700"},
        Trouble{.name = "FolderDeletedAndMadeAgainMidGame",
                .begin =
                    [](Session& session) {
                        // The folder is back but empty, so the unlock of 1_2 can only come from
                        // the game's memory. The counter was written at the launch, before the
                        // deletion, and is not written again.
                        session.meanwhile = [&session] {
                            remove_all(session.documents);
                            create_directory(session.documents);
                        };
                    },
                .leaderboards = std::nullopt},
        Trouble{.name = "FolderDeletedMidGameIsMadeAgainByTheNextSave",
                .begin =
                    [](Session& session) {
                        // Unlike the case above, the folder itself is missing when the first win
                        // is saved.
                        session.meanwhile = [&session] { remove_all(session.documents); };
                    },
                .leaderboards = std::nullopt},
        Trouble{.name = "SideFilesThatAreAPipeAndAFolder",
                .begin =
                    [](Session& session) {
                        // Opening a pipe to read normally blocks until something opens it to
                        // write, so a launch that simply read this file would hang.
                        makePipe(session.documents / "crossRate.txt");
                        remove(session.documents / "leaderboards.txt");
                        // Makes leaderboards.txt itself a folder; the one inside shows later that
                        // it was moved with its contents.
                        create_directories(session.documents / "leaderboards.txt" / "inside");
                    },
                .leaderboards = std::nullopt,
                .counter = "1",
                .setAside = {"crossRate.txt.damaged", "leaderboards.txt.damaged"},
                .console = "crossRate.txt is damaged \\(it is not a regular file\\); it is kept "
                           "as crossRate.txt.damaged"},
        Trouble{.name = "PipesWhereEarlierVersionsDraftedSideFiles",
                .begin =
                    [](Session& session) {
                        for (const char* file : {"leaderboards.txt.new", "crossRate.txt.new"})
                            makePipe(session.documents / file);
                    },
                .counter = "2"},
        Trouble{.name = "AFolderPathLongerThanSqliteTakes",
                .begin =
                    [](Session& session) {
                        // Each round adds 51 bytes, a slash and 50 letters, so the path ends at
                        // 520 to 570. With "/settings.db" that makes 532 to 582, which the console
                        // pattern allows for. The earlier files stay behind in the first folder,
                        // so none of their progress is expected.
                        while (session.documents.native().size() < 520)
                            session.documents /= std::string(50, 'f');
                        create_directories(session.documents);
                    },
                .highScore2 = std::nullopt,
                .highScore3 = std::nullopt,
                .unlocked = {},
                .leaderboards = std::nullopt,
                .counter = "1",
                // No store can be made there, but the copy of progress beside it keeps the wins.
                .alert = "because the path of its folder is too long",
                .console = "settings.db \\(its path is 5[0-9][0-9] bytes long, and SQLite opens "
                           "504 at most\\); playing on"}),
    [](const auto& each) { return each.param.name; });

// Until a fresh store holding what could be read of it is on disk, a damaged file keeps its name,
// so that a kill or a full disk in the meantime leaves it to be read again.
TEST(DamagedSavedGame, KeepsItsNameWhileTheDiskIsFull) {
    const TemporaryFolder folder;
    const Path file = folder.path() / "settings.db";
    // The temporary is destroyed at the end of this statement, so the store is closed before its
    // index is damaged.
    Settings(file, std::cerr, holdsProgress).saveVar("scn_level1_2", 1.0);
    damageTheIndex(file);
    const std::string damaged = readFile(file).value();

    std::vector<std::string> told;
    {
        std::optional<FullDisk> room(std::in_place);
        Settings settings(
            file, std::cerr, holdsProgress,
            [&](const std::string& title, const std::string&) { told.push_back(title); });
        EXPECT_EQ(settings.loadVar("scn_level1_2"), Settings::Value(1.0)) << "played from memory";
        // Compared as a truth value, so a failure does not print the bytes of a database.
        EXPECT_TRUE(readFile(file) == damaged);
        EXPECT_FALSE(exists(folder.path() / "settings.db.damaged"));
        // With room again, the next save can write the fresh store, and the damaged file may then
        // give up its name.
        room.reset();
        settings.saveVar("scn_level1_3", 1.0);
    }
    // The order shows the steps: first the full disk is told, and the damage after the old file
    // could be set aside.
    EXPECT_THAT(told, ElementsAre("Not saved", "Saved game damaged"));
    EXPECT_TRUE(readFile(folder.path() / "settings.db.damaged") == damaged);
    // The fresh store holds both the unlock recovered from the damaged file and the one saved
    // since.
    EXPECT_THAT(Outsider(file).run("SELECT name FROM tb_settings ORDER BY name"),
                ElementsAre("SCN_LEVEL1_2", "SCN_LEVEL1_3"));
}

}  // namespace
}  // namespace gullywump
