/*
 * Runs the settings store through saving, merging, damage, locks, replacement and folders that
 * cannot be used. In most tests a Settings from launch() writes, an Outsider inspects or alters
 * the file with plain SQL, and another launch() shows what survived. A launch() used as a
 * temporary is destroyed at the end of its statement, so it stands for a whole run of the game.
 * The Settings made by launch() share the fixture's console, so an empty console at the end speaks
 * for the earlier launches too, unless expectOneLineSaying() has cleared it in between.
 */
#include "tests/support/outsider.h"
#include "tests/support/test_game.h"

namespace gullywump {
namespace {

using testing::ElementsAre;
using testing::MatchesRegex;
using Value = Settings::Value;

struct SettingsStore : testing::Test {
    Settings launch() { return {file, console, holdsProgress}; }
    std::string bytes() const { return readFile(file).value(); }
    // ASSERT_TRUE needs a function that returns void, and a failure ends only this helper, not the
    // test that called it.
    void overwrite(const std::string& content) const { ASSERT_TRUE(replaceFile(file, content)); }

    // The words are part of the pattern, so callers may pass "damaged.*". The pattern must match
    // the whole text and [^\n]* stops at a line end, so with plain words a second line fails the
    // match. Clearing the console lets a later check start from nothing.
    void expectOneLineSaying(const std::string& words) {
        EXPECT_THAT(console.str(), MatchesRegex("[^\n]*settings.db[^\n]*" + words + "[^\n]*\n"));
        console.str("");
    }

    const TemporaryFolder documents;
    const Path file = documents.path() / "settings.db";
    std::ostringstream console;
};

TEST_F(SettingsStore, ASaveIsOnDiskAtOnceUnderItsUpperCasedKey) {
    Settings settings = launch();
    settings.saveVar("lastLoadedScreen", "scn_homepage");
    settings.saveVar("volume", 0.5);
    settings.saveVar("best", "1200");
    // Both spellings fold to one key, so the second save changes the first one's row. Its type
    // turns from N to C while value_number keeps the old 7, which is why loadNumber() must go by
    // the type and find no number there.
    settings.saveVar("changeling", 7.0);
    settings.saveVar("Changeling", "seven");

    EXPECT_THAT(
        Outsider(file).run("SELECT name || ' ' || type || ' ' || quote(value_string) || ' ' "
                           "|| quote(value_number) FROM tb_settings ORDER BY name"),
        ElementsAre("BEST C '1200' NULL", "CHANGELING C 'seven' 7",
                    "LASTLOADEDSCREEN C 'scn_homepage' NULL", "VOLUME N NULL 0.5"));

    const Settings next = launch();
    EXPECT_EQ(next.loadVar("LASTloadedscreen"), Value("scn_homepage"));
    EXPECT_EQ(next.loadVar("volume"), Value(0.5));
    EXPECT_EQ(next.loadVar("changeling"), Value("seven"));
    EXPECT_EQ(next.loadVar("absent"), std::nullopt);
    EXPECT_EQ(next.loadVar("best"), Value("1200"));
    // A text that reads as a number is given as one, so "1200" yields 1200, while loadVar() still
    // returns it as text.
    EXPECT_EQ(next.loadNumber("best"), 1200);
    EXPECT_EQ(next.loadNumber("changeling"), std::nullopt);
    EXPECT_EQ(console.str(), "");
}

// What a win's unlock cannot rise over must be open already, or the level could never be opened.
TEST_F(SettingsStore, AnUnlockIsOpenExactlyWhereAWinCouldNotRaiseIt) {
    // Each row gives type, value_string and value_number as SQL. Numbers from 1 up count as open
    // even when stored as text, such as '2.5'; 0.5, 'yes' and the huge 1e300 count as closed, and
    // there the unlock() below must still open the level.
    const std::pair<const char*, bool> stored[] = {
        {"'N', NULL, 1", true},      {"'N', NULL, 2", true},     {"'N', NULL, 1.5", true},
        {"'C', '1', NULL", true},    {"'C', '2.5', NULL", true}, {"'N', NULL, 0", false},
        {"'N', NULL, 0.5", false},   {"'N', NULL, -3", false},   {"'C', 'yes', NULL", false},
        {"'N', NULL, 1e300", false}, {"'N', NULL, NULL", false},
    };
    launch();
    for (const auto& [row, isOpen] : stored) {
        SCOPED_TRACE(row);
        Outsider(file).run(("DELETE FROM tb_settings; INSERT INTO tb_settings VALUES "
                            "('SCN_LEVEL1_2', " +
                            std::string(row) + ")")
                               .c_str());
        remove(Path(file) += ".progress");  // The row alone, with no earlier win copied beside it.
        Settings settings = launch();
        LockAndKey table(settings);
        table.loadLockAndKey();
        EXPECT_EQ(table.isUnlocked("scn_level1_2"), isOpen);
        table.unlock("scn_level1_2");
        // The first Settings is still alive, so this launch sees only what unlock() has already
        // left on disk.
        Settings next = launch();
        LockAndKey nextTable(next);
        nextTable.loadLockAndKey();
        EXPECT_TRUE(nextTable.isUnlocked("scn_level1_2"));
    }
}

// As another program or an older version might have written them.
TEST_F(SettingsStore, RowsWhoseKeysDifferOnlyInLetterCaseAreReadAndMergedByTheirRule) {
    launch();
    // Six rows for four settings. Of the two scores the higher, 9000, is to be read; of the two
    // music options the upper-cased one, 0, is.
    Outsider(file).run(
        "INSERT INTO tb_settings VALUES ('scn_level1_2', 'N', NULL, 1), "
        "('SCN_LEVEL1_2_HIGHSCORE', 'C', '5000', NULL), "
        "('Scn_Level1_2_HighScore', 'C', '9000', NULL), ('PLAYMUSICOPTION', 'N', NULL, 0), "
        "('playMusicOption', 'N', NULL, 1), ('volume', 'N', NULL, 0.5)");
    const auto expectRead = [](const Settings& settings, double best) {
        EXPECT_TRUE(settings.isUnlocked("SCN_LEVEL1_2"));
        EXPECT_EQ(settings.loadNumber("scn_level1_2_highscore"), best);
        EXPECT_FALSE(settings.isOn("playMusicOption")) << "the game's own spelling stands";
        EXPECT_EQ(settings.loadVar("Volume"), Value(0.5));
    };
    {
        Settings settings = launch();
        expectRead(settings, 9000);
        // Neither save may change a thing: 7000 is below the best of 9000, and the volume already
        // has a value, so the default of 1 gives way to 0.5.
        settings.saveBest("scn_level1_2_highscore", "7000");
        settings.saveDefault("volume", 1.0);
        expectRead(settings, 9000);
        settings.saveBest("scn_level1_2_highscore", "9500");
    }
    expectRead(launch(), 9500);
    EXPECT_EQ(Outsider(file).run("SELECT count(*) FROM tb_settings"), std::vector<std::string>{"6"})
        << "no row that the player has is deleted";
}

TEST_F(SettingsStore, TheMirrorKeepsExactKeysAndReachesTheDiskOnlyWhenSaved) {
    Settings settings = launch();
    settings.setVar("Draft", 3.0);
    settings.saveVar("Kept", 4.0);
    // The mirror holds "Draft" but not "draft", so there is nothing to save here, and the load of
    // "Draft" further down finds no row even though loadVar() ignores case.
    settings.saveVar("draft");
    EXPECT_EQ(settings.getVar("Kept"), Value(4.0));
    EXPECT_EQ(settings.getVar("kept"), std::nullopt);
    EXPECT_EQ(settings.loadVar("Draft"), std::nullopt);

    settings.saveVar("Draft");
    EXPECT_EQ(launch().loadVar("draft"), Value(3.0));
    // A launch does not fill the mirror from the store, so the saved value is reached by loadVar()
    // only.
    EXPECT_EQ(launch().getVar("Kept"), std::nullopt);
}

TEST_F(SettingsStore, KeysAndValuesAreNeverTakenForSql) {
    const std::string texts[] = {"it's", "'); DROP TABLE tb_settings; --", "?1 \"%\"\n", "",
                                 std::string("a\0b", 3)};
    // Each text is saved by a run of its own and read by another, so it has to come back from the
    // disk and not from memory.
    for (const std::string& text : texts) launch().saveVar(text, text);
    for (const std::string& text : texts) EXPECT_EQ(launch().loadVar(text), Value(text));
    EXPECT_EQ(console.str(), "");
}

// A store handed round could hold a trigger that loops for ever, or wipes the table at each save.
TEST_F(SettingsStore, NoTriggerThatTheFileBringsIsRun) {
    launch().saveVar("kept", 1.0);
    Outsider(file).run(
        "CREATE TABLE ran (what TEXT);"
        "CREATE TRIGGER onInsert AFTER INSERT ON tb_settings "
        "BEGIN INSERT INTO ran VALUES ('insert'); DELETE FROM tb_settings; END;"
        "CREATE TRIGGER onUpdate AFTER UPDATE ON tb_settings "
        "BEGIN INSERT INTO ran VALUES ('update'); DELETE FROM tb_settings; END;");
    // One save meets a row that exists and the other a new key, so that both an update and an
    // insert would have a trigger to set off. Either trigger would leave a row in ran and empty
    // the table.
    Settings settings = launch();
    settings.saveVar("kept", 2.0);
    settings.saveVar("added", 3.0);

    EXPECT_THAT(Outsider(file).run("SELECT count(*) FROM ran"), ElementsAre("0"));
    EXPECT_EQ(launch().loadVar("kept"), Value(2.0));
    EXPECT_EQ(launch().loadVar("added"), Value(3.0));
    EXPECT_EQ(console.str(), "");
}

TEST_F(SettingsStore, TheFirstLaunchWritesItsDefaultsInOneTransactionAndTheSecondNothing) {
    launch();
    constexpr int transactionCounter = 27;  // Its lowest byte, in SQLite's file header.
    // Outside WAL mode SQLite raises this counter once for each transaction that changes the file,
    // so before + 1 below means that all the defaults went in with a single commit.
    const int before = bytes()[transactionCounter];

    TestGame game({.documents = documents.path()});
    EXPECT_EQ(bytes()[transactionCounter], before + 1);
    EXPECT_THAT(Outsider(file).run("SELECT count(*) || ' of ' || value_number FROM tb_settings "
                                   "GROUP BY value_number"),
                ElementsAre("80 of 0", "2 of 1"));
    EXPECT_EQ(launch().loadVar("scn_level10_8"), Value(0.0));

    const TestGame second({.documents = documents.path()});
    EXPECT_EQ(bytes()[transactionCounter], before + 1);
}

TEST_F(SettingsStore, EachDamagedFileIsSetAsideWholeAndTheGameStartsAfresh) {
    launch().saveVar("progress", 1.0);
    const std::string sound = bytes();
    // The healthy bytes are copied before this. What it leaves is a valid database whose table has
    // the wrong columns, and bytes() in the last entry below picks that up before the loop
    // overwrites the file.
    Outsider(file).run("DROP TABLE tb_settings; CREATE TABLE tb_settings (stranger)");
    const std::pair<const char*, std::string> damages[] = {
        {"settings.db.damaged", "a shopping list, not a database"},
        {"settings.db.damaged2", sound.substr(0, sound.size() / 2)},
        {"settings.db.damaged3", sound.substr(0, 4096) + std::string(sound.size() - 4096, 'x')},
        {"settings.db.damaged4", bytes()},
    };

    // The order matters: a refuge gets the next number because the earlier ones still exist, so
    // the second damage goes to "settings.db.damaged2".
    for (const auto& [refuge, content] : damages) {
        SCOPED_TRACE(refuge);
        overwrite(content);
        Settings settings = launch();
        EXPECT_EQ(settings.loadVar("progress"), std::nullopt);
        settings.saveVar("progress", 2.0);
        EXPECT_EQ(launch().loadVar("progress"), Value(2.0));
        expectOneLineSaying(std::string("damaged.*") + refuge);
    }
    // Checked only after the last damage, so that a later refuge written over an earlier one would
    // show.
    for (const auto& [refuge, content] : damages) {
        EXPECT_TRUE(readFile(documents.path() / refuge) == content) << refuge;
    }
}

// The quick check reads no index against its table, and a save finds its row by the index.
TEST_F(SettingsStore, AnIndexEntryThatLeadsToAnotherRowIsDamage) {
    Settings earlier = launch();
    earlier.saveVar("scn_level1_1", 1.0);
    // Saved second, so its rowid is not 1. SQLite can store a rowid of 0 or 1 in the record's
    // header alone, and then no byte would follow the name to be altered.
    earlier.saveVar("playVoicesOption", 1.0);
    const std::string won =
        Outsider(file).run("SELECT rowid FROM tb_settings WHERE name = 'SCN_LEVEL1_1'")[0];
    // An index record: its header's size, a text of 16 bytes, a one-byte number; then the two.
    const std::string entry = std::string("\x03\x2d\x01") + "PLAYVOICESOPTION";
    std::string damaged = bytes();
    const std::size_t at = damaged.find(entry);
    ASSERT_NE(at, std::string::npos);
    // The header byte 0x2d is 45, which SQLite reads as a text of (45 - 13) / 2 = 16 bytes, so the
    // byte after the name is the rowid. It now leads to the row of SCN_LEVEL1_1, which the next
    // save would change if it trusted the index.
    damaged[at + entry.size()] = static_cast<char>(std::stoi(won));
    overwrite(damaged);

    launch().saveVar("playVoicesOption", 0.0);
    const Settings next = launch();
    EXPECT_EQ(next.loadVar("scn_level1_1"), Value(1.0));
    EXPECT_EQ(next.loadVar("playVoicesOption"), Value(0.0));
    expectOneLineSaying("damaged.*settings.db.damaged");
}

TEST_F(SettingsStore, AFileLockedAtLaunchIsReadAtTheFirstSaveAfterAndNeverBuriedUnderDefaults) {
    launch().saveVar("progress", 9.0);
    Outsider other(file);
    other.run("BEGIN EXCLUSIVE");

    Settings settings = launch();
    // The locked store could not be read, so this default stands in memory only and must not count
    // as a choice of the player's.
    settings.saveDefault("progress", 0.0);
    settings.saveVar("won", 1.0);
    EXPECT_EQ(settings.loadVar("progress"), Value(0.0)) << "playing on from memory";
    expectOneLineSaying("playing on from memory");

    other.run("ROLLBACK");
    // The first save after the lock reads the store before it writes: the stored 9 replaces the
    // default 0, and "won", saved during the lock, goes in as well.
    settings.saveVar("won again", 2.0);
    EXPECT_EQ(settings.loadVar("progress"), Value(9.0));
    const Settings next = launch();
    EXPECT_EQ(next.loadVar("progress"), Value(9.0));
    EXPECT_EQ(next.loadVar("won"), Value(1.0));
    EXPECT_EQ(next.loadVar("won again"), Value(2.0));
    EXPECT_EQ(console.str(), "");
}

TEST_F(SettingsStore, WhatALockHeldUpGoesWithTheNextSave) {
    Settings settings = launch();
    Outsider other(file);
    other.run("BEGIN; SELECT * FROM tb_settings");  // A reader lets a write begin, but not commit.
    settings.saveVar("first", 1.0);
    other.run("ROLLBACK");
    // The commit failed, so a fresh launch finds nothing, while the running Settings still holds
    // the value for its next save.
    EXPECT_EQ(launch().loadVar("first"), std::nullopt);

    settings.saveVar("second", 2.0);
    EXPECT_EQ(launch().loadVar("first"), Value(1.0));
    expectOneLineSaying("playing on from memory");
}

TEST_F(SettingsStore, AStoreRenamedOverMidRunKeepsItsOwnValuesAndTakesWhatThisRunSaved) {
    launch().saveVar("volume", 1.0);
    Settings settings = launch();
    settings.saveVar("won", 1.0);
    const Path synced = documents.path() / "synced.db";
    copy_file(file, synced);
    // The copy now differs in two ways from what this run knows. VOLUME was only read by the run,
    // so the file's 0 wins; WON was saved by it, so the next save must put the row back.
    Outsider(synced).run(
        "UPDATE tb_settings SET value_number = 0 WHERE name = 'VOLUME'; "
        "DELETE FROM tb_settings WHERE name = 'WON'");
    rename(synced, file);

    settings.saveVar("won again", 2.0);
    const Settings next = launch();
    EXPECT_EQ(next.loadVar("volume"), Value(0.0)) << "only read by this run";
    EXPECT_EQ(next.loadVar("won"), Value(1.0));
    EXPECT_EQ(next.loadVar("won again"), Value(2.0));
    EXPECT_EQ(console.str(), "");
}

TEST_F(SettingsStore, AFileThatCannotBeWrittenIsStillReadAndLeftAlone) {
    launch().saveVar("progress", 9.0);
    // Permissions do not hold for root, but a file of a newer write version is read-only to all.
    std::string readOnly = bytes();
    // Byte 18 of SQLite's header is the write version. Byte 19, the read version, stays as it was,
    // so the file can still be opened and read.
    readOnly[18] = 3;
    overwrite(readOnly);

    Settings settings = launch();
    EXPECT_EQ(settings.loadVar("progress"), Value(9.0));
    settings.saveVar("progress", 10.0);
    // A second failed save adds no second line to the console; one report covers both.
    settings.saveVar("progress", 11.0);
    EXPECT_EQ(settings.loadVar("progress"), Value(11.0));
    EXPECT_TRUE(bytes() == readOnly);
    expectOneLineSaying("playing on from memory");
}

TEST_F(SettingsStore, ALockThatPassesPutsBackNothingThatAnotherCopySavedSince) {
    Settings first = launch();
    first.saveVar("music", 0.0);
    Settings second = launch();
    second.saveVar("music", 1.0);  // The other copy turns the music on again, later.
    Outsider other(file);
    other.run("BEGIN; SELECT * FROM tb_settings");
    first.saveVar("held up", 1.0);
    other.run("ROLLBACK");
    // Only "held up" is still owed to the disk. Sending all that this copy ever saved would put
    // its older music value of 0 over the other copy's 1.
    first.saveVar("next", 2.0);
    const Settings third = launch();
    EXPECT_EQ(third.loadVar("music"), Value(1.0));
    EXPECT_EQ(third.loadVar("held up"), Value(1.0));
}

TEST_F(SettingsStore, ARelativeFolderNamedLikeAnAddressIsAFolder) {
    const Path start = std::filesystem::current_path();
    std::filesystem::current_path(documents.path());
    // With URI names enabled, SQLite takes a name that begins with "file:" as a URI and would open
    // some other path than this folder.
    const Path relative = Path("file:saves") / "settings.db";
    Settings(relative, console, holdsProgress).saveVar("won", 1.0);
    const auto won = Settings(relative, console, holdsProgress).loadVar("won");
    // The working folder belongs to the whole process, so it is put back before the checks, which
    // use full paths.
    std::filesystem::current_path(start);

    EXPECT_EQ(won, Value(1.0));
    EXPECT_TRUE(is_regular_file(documents.path() / relative));
    EXPECT_EQ(console.str(), "");
}

TEST_F(SettingsStore, TheGameCanBePlayedWithNoDocumentsFolderAtAll) {
    overwrite("a file, where a folder is needed");
    // The parent of this folder is a plain file, so the folder cannot be created, and the game
    // must run from memory.
    TestGame game({.documents = file / "documents"});
    game.frames(210);
    EXPECT_EQ(game.sceneName(), "scn_homepage");
    game.openLevel({0, 0});
    EXPECT_TRUE(game.isSounding("loopingmusic.mp3"));
    EXPECT_THAT(game.console.str(),
                testing::ContainsRegex("documents: a part of its path is a file\n[^\n]*"
                                       "settings.db[^\n]*playing on from memory\n"));
}

}  // namespace
}  // namespace gullywump
