/*
 * Checks what a Settings keeps when its store is deleted, replaced, altered, locked or made
 * unreadable while the game runs. The parameterised test drives one fixed session and calls a
 * case's hooks between its saves, then reads the table with plain SQL through an Outsider and
 * compares it with all that was saved, adjusted by the case's differences. The other tests cover
 * how two sessions' values merge, how failed saves are retried and how often the player is told.
 * One of them runs in a child process, because file modes do not hold back root.
 */
#include <sys/stat.h>
#include <unistd.h>

#include "tests/support/as_player.h"
#include "tests/support/outsider.h"
#include "tests/support/test_game.h"

namespace gullywump {
namespace {

using namespace testing;

/// Saved by an earlier launch, and never saved again by the session under test.
const std::map<std::string, std::string> earlierRows = {
    {"LASTLOADEDSCREEN", "scn_jobsite1page"}, {"PLAYMUSICOPTION", "0"}, {"SCN_LEVEL1_2", "1"},
    {"SCN_LEVEL1_2_HIGHSCORE", "9000"},       {"SCN_LEVEL1_3", "1"},
};
/// Saved by the session: a choice, a win's unlock and high score, and another unlock.
const std::map<std::string, std::string> sessionRows = {
    {"PLAYVOICESOPTION", "0"},
    {"SCN_LEVEL1_3_HIGHSCORE", "700"},
    {"SCN_LEVEL1_4", "1"},
    {"SCN_LEVEL1_5", "1"},
};

// Giving documents alone is enough, as file is then derived from it. That works because documents
// is declared, and so initialised, first.
struct Place {
    Path documents;
    Path file = documents / "settings.db";
    /// Another program's hold on the store, while a case wants one.
    std::shared_ptr<Outsider> other;
};

/// Takes the store's name from it, and puts there what the game cannot read.
void replaceWith(const Place& place, const std::function<void(const Path&)>& make) {
    // The name has to be free first: a pipe, a folder or a link cannot be created where a file
    // already stands.
    remove(place.file);
    make(place.file);
}

const auto pipe = [](const Path& file) { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); };
const auto folder = [](const Path& file) { create_directories(file / "inside"); };
// Opening this link succeeds, but reads find nothing and writes vanish, so it gives no error to
// notice.
const auto linkToNull = [](const Path& file) { create_symlink("/dev/null", file); };

// One case of the table. The hooks do nothing unless given, and the expectations start out empty,
// so a case that leaves out setAside or told asserts that nothing was set aside or told.
struct Meeting {
    std::string name;
    /// Before the session's launch.
    std::function<void(Place&)> before = [](Place&) {};
    /// After its choice, before its first win.
    std::function<void(Place&)> meanwhile = [](Place&) {};
    /// After its first win's unlock, before its high score and the second win.
    std::function<void(Place&)> after = [](Place&) {};
    /// On disk at the end, where it differs from all that was saved; nothing for a row gone.
    std::map<std::string, std::optional<std::string>> differences;
    std::vector<std::string> setAside;
    std::vector<std::string> told;
};

// GoogleTest finds this by argument-dependent lookup and shows the case's name in place of the
// struct's raw bytes.
void PrintTo(const Meeting& meeting, std::ostream* stream) { *stream << meeting.name; }

struct StoreMeeting : TestWithParam<Meeting> {
    // Gives rows such as "SCN_LEVEL1_3=1", taking the number or the text column by the row's type.
    // It opens a connection of its own, so it sees what is stored, not what a session holds in
    // memory.
    std::vector<std::string> stored() const {
        return Outsider(place.file)
            .run(
                "SELECT name || '=' || iif(type = 'N', value_number, value_string) FROM "
                "tb_settings ORDER BY name");
    }

    const TemporaryFolder documents;
    Place place{.documents = documents.path()};
};

// Each store that the session meets ends with all that was saved, merged by each key's rule.
TEST_P(StoreMeeting, EndsWithEverythingSavedMerged) {
    const Meeting& meeting = GetParam();
    {
        Settings earlier(place.file, std::cerr, holdsProgress);
        for (const auto& [name, value] : earlierRows) {
            // Screens and scores are saved as text, the rest as numbers: "9000" stays a string,
            // while the "0" of PLAYMUSICOPTION becomes 0.0.
            earlier.saveVar(name, name.ends_with("SCREEN") || name.ends_with("SCORE")
                                      ? Settings::Value(value)
                                      : Settings::Value(std::stod(value)));
        }
    }
    meeting.before(place);

    std::vector<std::string> told;
    std::ostringstream console;
    {
        // The block ends the session before the store is examined, so a last try at saving on
        // destruction still counts.
        Settings session(
            place.file, console, holdsProgress,
            [&](const std::string& title, const std::string&) { told.push_back(title); });
        // Saved before the meanwhile hook, so a store swapped in there lacks this choice or holds
        // an older one, and the session has to bring it back.
        session.saveVar("playVoicesOption", 0.0);
        meeting.meanwhile(place);
        session.saveVar("scn_level1_4", 1.0);
        meeting.after(place);
        // Saved after the last hook, these give the session a chance to write again what an
        // earlier save could not.
        session.saveVar("scn_level1_3_highscore", "700");
        session.saveVar("scn_level1_5", 1.0);
    }

    std::map<std::string, std::string> expected = earlierRows;
    expected.insert(sessionRows.begin(), sessionRows.end());
    // A value replaces the expected one or adds a row, as STRANGER does. An empty one, written {}
    // in the table, removes the row, as for LASTLOADEDSCREEN when a pipe is met at launch.
    for (const auto& [name, value] : meeting.differences) {
        if (value) {
            expected[name] = *value;
        } else {
            expected.erase(name);
        }
    }
    std::vector<std::string> rows;
    for (const auto& [name, value] : expected) rows.push_back(name + '=' + value);
    EXPECT_THAT(stored(), ElementsAreArray(rows));

    // Whatever is not one of the three usual files counts as set aside, so a leftover draft or
    // journal fails the case too.
    std::vector<std::string> refuges;
    for (const auto& entry : std::filesystem::directory_iterator(place.documents)) {
        const std::string name = entry.path().filename();
        if (name != "settings.db" && name != "settings.db.journal-owner" &&
            name != "settings.db.progress")
            refuges.push_back(name);
    }
    std::ranges::sort(refuges);
    EXPECT_EQ(refuges, meeting.setAside);
    EXPECT_EQ(told, meeting.told) << console.str();
}

// The last argument turns each case's name into part of the test's name, so the names must be
// unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    , StoreMeeting,
    Values(
        Meeting{.name = "FolderDeleted",
                .meanwhile = [](Place& place) { remove_all(place.documents); }},
        Meeting{.name = "OlderBackupRenamedOver",
                .meanwhile =
                    [](Place& place) {
                        const Path backup = place.documents / "backup";
                        copy_file(place.file, backup);
                        // Every change here is a step back or a different choice. The unlock must
                        // return to 1 and the high score from 5000 to 9000, and the voices option
                        // to the session's 0.
                        Outsider(backup).run(
                            "UPDATE tb_settings SET value_number = 0 WHERE name = 'SCN_LEVEL1_3'; "
                            "UPDATE tb_settings SET value_string = '5000' WHERE name = "
                            "'SCN_LEVEL1_2_HIGHSCORE'; UPDATE tb_settings SET value_number = 1 "
                            "WHERE name IN ('PLAYMUSICOPTION', 'PLAYVOICESOPTION')");
                        rename(backup, place.file);
                    },
                // Only read by the session, so the backup's choice stands.
                .differences = {{"PLAYMUSICOPTION", "1"}}},
        Meeting{
            .name = "ChangedInPlaceToLess",
            .meanwhile =
                [](Place& place) {
                    // The same file is edited, not replaced, after the session's choice was saved.
                    // So the voices option stays at the 1 written here, where a renamed backup
                    // would lose to the session's 0. Progress still rises again, and the deleted
                    // LASTLOADEDSCREEN is expected back.
                    Outsider(place.file)
                        .run(
                            "UPDATE tb_settings SET value_number = 0 WHERE name = 'SCN_LEVEL1_2'; "
                            "UPDATE tb_settings SET value_string = '5000' WHERE name = "
                            "'SCN_LEVEL1_2_HIGHSCORE'; DELETE FROM tb_settings WHERE name = "
                            "'LASTLOADEDSCREEN'; UPDATE tb_settings SET value_number = 1 WHERE "
                            "name IN ('PLAYMUSICOPTION', 'PLAYVOICESOPTION')");
                },
            // Another copy's choices, made after the session's.
            .differences = {{"PLAYMUSICOPTION", "1"}, {"PLAYVOICESOPTION", "1"}}},
        // Made again in the same file, as a new one given the old one's number would be.
        Meeting{
            .name = "MadeAgainWhileLocked",
            .meanwhile =
                [](Place& place) {
                    place.other = std::make_shared<Outsider>(place.file);
                    // Held until the after hook, so the unlock of scn_level1_4 in between cannot
                    // reach the store, which accounts for the one "Not saved".
                    place.other->run("BEGIN EXCLUSIVE");
                },
            .after =
                [](Place& place) {
                    place.other->run("ROLLBACK");
                    // Closes this connection before the file under it is cut to nothing.
                    place.other.reset();
                    resize_file(place.file, 0);
                    Outsider(place.file)
                        .run(
                            "CREATE TABLE tb_settings (name VARCHAR(50) PRIMARY KEY, type CHAR(1), "
                            "value_string TEXT, value_number NUMERIC); INSERT INTO tb_settings "
                            "VALUES ('STRANGER', 'C', 'kept', NULL)");
                },
            .differences = {{"STRANGER", "kept"}},
            .told = {"Not saved"}},
        Meeting{.name = "APipeRenamedOver",
                .meanwhile = [](Place& place) { replaceWith(place, pipe); },
                .setAside = {"settings.db.damaged"},
                .told = {"Saved game damaged"}},
        Meeting{.name = "AFolderRenamedOver",
                .meanwhile = [](Place& place) { replaceWith(place, folder); },
                .setAside = {"settings.db.damaged"},
                .told = {"Saved game damaged"}},
        Meeting{.name = "ALinkToDevNullRenamedOver",
                .meanwhile = [](Place& place) { replaceWith(place, linkToNull); },
                .setAside = {"settings.db.damaged"},
                .told = {"Saved game damaged"}},
        Meeting{.name = "APipeAtLaunch",
                .before = [](Place& place) { replaceWith(place, pipe); },
                // Its progress comes back from the copy beside it, but not its options.
                .differences = {{"LASTLOADEDSCREEN", {}}, {"PLAYMUSICOPTION", {}}},
                .setAside = {"settings.db.damaged"},
                .told = {"Saved game damaged"}},
        Meeting{.name = "AStaleCopySavesALowerHighScoreOverNoScore",
                .before =
                    [](Place& place) {
                        Outsider(place.file)
                            .run(
                                "INSERT INTO tb_settings VALUES ('SCN_LEVEL1_3_HIGHSCORE', 'C', "
                                "'no score', NULL)");
                    },
                .meanwhile =
                    [](Place& place) {
                        // A second session saves 5000 while the first still knows the row as "no
                        // score". The first one's later 700 must not replace it, though it beats
                        // what that session read at launch.
                        Settings(place.file, std::cerr, holdsProgress)
                            .saveVar("scn_level1_3_highscore", "5000");
                    },
                .differences = {{"SCN_LEVEL1_3_HIGHSCORE", "5000"}}}),
    [](const auto& each) { return each.param.name; });

// A key's rule comes from where the game makes the key, so no spelling can lose it.
TEST(KeyRules, EveryUnlockAndHighScoreThatTheGameMakesOnlyRises) {
    const TemporaryFolder documents;
    const Path file = documents.path() / "settings.db";
    // The practice pool adds a high score but no unlock, while every level of every site adds
    // both.
    std::vector<std::string> progress = {highScoreKey(practicePoolScene)};
    for (int site = 1; site <= jobSiteCount; ++site) {
        for (int level = 1; level <= levelsPerSite; ++level) {
            progress.push_back(levelScene(site, level));
            progress.push_back(highScoreKey(levelScene(site, level)));
        }
    }
    const std::vector<std::string> choices = {playMusicKey, playVoicesKey, resumeKey};
    {
        Settings first(file, std::cerr, holdsProgress);
        first.saveTogether([&] {
            for (const auto& key : progress) first.saveVar(key, 2.0);
            for (const auto& key : choices) first.saveVar(key, 2.0);
        });
        // Opened while the first is still alive, and saves 1.0 over its 2.0. The lower number must
        // lose for progress and win for choices, where the latest save counts.
        Settings second(file, std::cerr, holdsProgress);
        second.saveTogether([&] {
            for (const auto& key : progress) second.saveVar(key, 1.0);
            for (const auto& key : choices) second.saveVar(key, 1.0);
        });
    }
    const Settings next(file, std::cerr, holdsProgress);
    for (const auto& key : progress) EXPECT_EQ(next.loadNumber(key), 2.0) << key;
    for (const auto& key : choices) EXPECT_EQ(next.loadNumber(key), 1.0) << key;
}

/// A store of its own, and what the game says of it.
struct TroubledStore {
    // The callback refers to this object's told, and the Settings is given its console, so a
    // launched Settings must not outlive the TroubledStore.
    Settings launch() {
        return {file, console, holdsProgress,
                [&](const std::string& title, const std::string&) { told.push_back(title); }};
    }
    std::vector<std::string> stored() const {
        return Outsider(file).run("SELECT name FROM tb_settings ORDER BY name");
    }

    const TemporaryFolder documents;
    const Path file = documents.path() / "settings.db";
    std::ostringstream console;
    std::vector<std::string> told;
};

// The store is kept apart from the fixture so that a test without one, such as the one run as a
// player, can make its own.
struct SettingsTrouble : testing::Test, TroubledStore {};

TEST_F(SettingsTrouble, AThrowInsideSaveTogetherHoldsBackNoSave) {
    {
        Settings settings = launch();
        Outsider other(file);
        // BEGIN alone takes no lock. The SELECT takes a shared one and the open transaction keeps
        // it, which lets others read but stops a commit from writing to the store.
        other.run("BEGIN; SELECT * FROM tb_settings");  // Held up, so that only a later try saves.
        EXPECT_THROW(settings.saveTogether([&] {
            settings.saveVar("gathered", 1.0);
            throw std::runtime_error("a fault of the caller's");
        }),
                     std::runtime_error);
        other.run("ROLLBACK");
        // Releasing the lock saves nothing by itself. The row waits in memory until the Settings
        // is destroyed at the end of this block.
        EXPECT_THAT(stored(), IsEmpty());
    }
    EXPECT_THAT(stored(), ElementsAre("GATHERED")) << "the last try, on the way out";

    Settings settings = launch();
    EXPECT_THROW(settings.saveTogether([] { throw std::runtime_error("another"); }),
                 std::runtime_error);
    // Shows that the throw ended the gathering: this save reaches the store at once, while
    // settings is still alive, and is not held for a group that will not finish.
    settings.saveVar("later", 1.0);
    EXPECT_THAT(stored(), ElementsAre("GATHERED", "LATER"));
}

TEST_F(SettingsTrouble, EachSpellOfTroubleIsToldOnce) {
    Settings settings = launch();
    // Each round fails two saves but tells of one. The save that gets through ends the spell, so
    // the next failure is told again: four failed saves, two messages. The values go from 1 to 2,
    // so the second round has something new to save.
    for (int spell = 0; spell < 2; ++spell) {
        Outsider other(file);
        other.run("BEGIN EXCLUSIVE");
        settings.saveVar("held up", spell + 1.0);
        settings.saveVar("held up again", spell + 1.0);
        other.run("ROLLBACK");
        settings.saveVar("through", spell + 1.0);
    }
    EXPECT_THAT(told, ElementsAre("Not saved", "Not saved"));
    EXPECT_THAT(stored(), ElementsAre("HELD UP", "HELD UP AGAIN", "THROUGH"));
}

TEST(SettingsTroubleAsPlayer, AFileThatCannotBeReadIsLeftAloneAndToldOfOnce) {
    // As a player, whom a file's mode keeps out, as it does not root.
    const auto check = [] {
        TroubledStore trouble;
        trouble.launch().saveVar("progress", 9.0);
        const std::string before = readFile(trouble.file).value();
        permissions(trouble.file, std::filesystem::perms::none);

        Settings settings = trouble.launch();
        settings.saveVar("progress", 10.0);
        settings.saveVar("won", 1.0);
        // Written to the child's standard error, which is the text that the death test matches.
        // The store's own messages go to trouble.console and so do not mix with it.
        for (const std::string& title : trouble.told) std::cerr << title << ';';
        // The mode is given back so that the file can be read for the comparison, which happens
        // while settings still exists, before its destructor runs.
        permissions(trouble.file,
                    std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        std::cerr << (readFile(trouble.file) == before ? "kept" : "changed")
                  << (exists(Path(trouble.file) += ".damaged") ? ", set aside" : "");
    };
    // The pattern is anchored at both ends, so two failed saves must give exactly one message, and
    // a changed file or one set aside would not match.
    EXPECT_EXIT(asPlayer(check), testing::ExitedWithCode(0), "^Not saved;kept$");
}

}  // namespace
}  // namespace gullywump
