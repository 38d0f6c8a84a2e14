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

}  // namespace
}  // namespace gullywump
