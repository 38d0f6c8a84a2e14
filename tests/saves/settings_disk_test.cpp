#include "tests/saves/sqlite_disk.h"
#include "tests/support/outsider.h"
#include "tests/support/test_game.h"

namespace gullywump {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Value = Settings::Value;

/// The store, and the disk beneath SQLite's calls.
struct StoreOnDisk : testing::Test {
    Settings launch() { return {file, console}; }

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
        std::ranges::sort(all);
        return all;
    }

    const TemporaryFolder documents;
    const Path file = documents.path() / "settings.db";
    std::ostringstream console;
    std::optional<SqliteDisk> disk{std::in_place};
};

TEST_F(StoreOnDisk, AWinIsKeptThroughAPowerCutRightAfterItsSave) {
    winTwice();
    disk->cutPower();
    disk.reset();
    expectBothWins();
    EXPECT_THAT(names(), ElementsAre("settings.db"));
}

TEST_F(StoreOnDisk, ARepairIsOnDiskWholeBeforeItTakesTheName) {
    launch().saveVar("scn_level1_2", 1.0);
    Outsider(file).run("DROP TABLE tb_settings; CREATE TABLE tb_settings (stranger)");
    launch().saveVar("scn_level1_3", 1.0);
    EXPECT_THAT(disk->unsynced(), IsEmpty());
    disk->cutPower();
    disk.reset();
    EXPECT_THAT(names(), ElementsAre("settings.db", "settings.db.damaged"));
    EXPECT_EQ(launch().loadVar("scn_level1_3"), Value(1.0));
}

// A disk that resets or a network folder that times out, well again afterwards.
TEST_F(StoreOnDisk, ReadErrorsAtLaunchAreNoDamageAndLeaveTheStoreAlone) {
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
        Settings settings(file, console, [&](const std::string& title, const std::string&) {
            told.push_back(title);
        });
        EXPECT_GT(disk->failedReads(), 0);
        EXPECT_THAT(told, ElementsAre("Not saved"));
        EXPECT_THAT(console.str(), testing::HasSubstr("playing on from memory"));
        console.str("");
        disk->failReads(0);
        settings.saveVar("scn_level1_4", 1.0);
        EXPECT_EQ(settings.loadVar("scn_level1_3"), Value(1.0)) << "read once the disk is well";
    }
    EXPECT_THAT(names(), ElementsAre("settings.db"));
    expectBothWins();
    EXPECT_EQ(launch().loadVar("399"), Value(filler));
}

}  // namespace
}  // namespace gullywump
