#include "saves/progress_copy.h"

#include "tests/support/outsider.h"
#include "tests/support/test_game.h"

namespace gullywump {
namespace {

using Value = Settings::Value;

TEST(ProgressCopy, HoldsWhatItIsGivenAndFailsForAnyOneDamagedByte) {
    const SettingRows progress = {{"SCN_LEVEL1_2", 1.0},
                                  {"SCN_LEVEL1_2_HIGHSCORE", "10000"},
                                  {"SCN_LEVEL8_8_HIGHSCORE", 123456.75},
                                  {"SCN_LEVEL2_1", 1e-7},
                                  {"SCN_LEVEL\tODD\\", "two\nlines"}};
    const std::string text = progressCopyText(progress);
    EXPECT_EQ(progressInCopy(text), progress);
    EXPECT_EQ(progressInCopy(progressCopyText({})), SettingRows{});
    for (std::size_t at = 0; at < text.size(); ++at) {
        for (const unsigned char flip : {0x01, 0x20, 0x80, 0xFF}) {
            std::string damaged = text;
            damaged[at] = static_cast<char>(damaged[at] ^ flip);
            EXPECT_EQ(progressInCopy(damaged), std::nullopt) << "byte " << at << " ^ " << +flip;
        }
        EXPECT_EQ(progressInCopy(text.substr(0, at)), std::nullopt) << "cut at " << at;
    }
}

/// A player's store and its copy after three job sites' wins, with options beside them.
struct PlayedFolder : testing::Test {
    PlayedFolder() {
        Settings settings(store, quiet, holdsProgress);
        settings.saveTogether([&] {
            settings.saveVar("playMusicOption", 1.0);
            settings.saveVar("lastLoadedScreen", "scn_jobsite3page");
            for (int site = 1; site <= 3; ++site) {
                for (int level = 1; level <= levelsPerSite; ++level) {
                    const std::string scene = levelScene(site, level);
                    settings.saveVar(scene, 1.0);
                    const double score = 1000 + 137 * (site * levelsPerSite + level);
                    settings.saveBest(highScoreKey(scene), std::to_string(score));
                    won.emplace_back(scene, 1.0);
                    won.emplace_back(highScoreKey(scene), score);
                }
            }
        });
    }

    /// Every unlock and score at least as high as it was won.
    void expectEveryWin(const Settings& settings, const std::string& trace) const {
        for (const auto& [key, value] : won)
            EXPECT_GE(settings.loadProgress(key).value_or(0), value) << key << ", " << trace;
    }

    const TemporaryFolder played;
    const Path store = played.path() / "settings.db";
    const Path copy = Path(store) += ".progress";
    std::ostringstream quiet;
    std::vector<std::pair<std::string, double>> won;
};

// A damaged byte in the store, be it in a header, the schema, a cell pointer or a row's value,
// takes nothing back: what the store lost or lowered rises again from the copy, and the store
// holds it once more, so that the copy could be lost next. Every 13th byte here, a prime apart so
// that each page's every part is met; every byte in ./check --all.
struct DamagedByte : PlayedFolder, testing::WithParamInterface<std::size_t> {};

TEST_P(DamagedByte, OfTheStoreTakesNoWinBack) {
    const std::size_t stride = GetParam();
    const std::string bytes = readFile(store).value();
    const std::string copied = readFile(copy).value();
    // Every byte at the stride, each changed one of these ways in turn; a store of three pages.
    const auto changed = [](std::size_t at, char byte) {
        switch (at % 4) {
            case 0: return static_cast<char>(byte ^ 0x01);
            case 1: return '\0';
            case 2: return static_cast<char>(byte ^ 0x80);
            default: return static_cast<char>(byte ^ 0x10);
        }
    };
    for (std::size_t at = 0; at < bytes.size(); at += stride) {
        const TemporaryFolder folder;
        const Path file = folder.path() / "settings.db";
        std::string damaged = bytes;
        damaged[at] = changed(at, damaged[at]);
        ASSERT_TRUE(replaceFile(file, damaged));
        ASSERT_TRUE(replaceFile(Path(file) += ".progress", copied));
        std::ostringstream console;
        expectEveryWin(Settings(file, console, holdsProgress), "byte " + std::to_string(at));
        remove(Path(file) += ".progress");
        expectEveryWin(Settings(file, console, holdsProgress),
                       "byte " + std::to_string(at) + ", the store alone");
        if (HasFailure()) break;
    }
}

INSTANTIATE_TEST_SUITE_P(Sampled, DamagedByte, testing::Values(13));
INSTANTIATE_TEST_SUITE_P(Slow, DamagedByte, testing::Values(1));

TEST_F(PlayedFolder, ADamagedCopyIsPassedOverAndWrittenAnewFromTheStore) {
    std::string copied = readFile(copy).value();
    copied[copied.size() / 2] ^= 0x04;
    ASSERT_TRUE(replaceFile(copy, copied));
    std::ostringstream console;
    expectEveryWin(Settings(store, console, holdsProgress), "a damaged copy");
    EXPECT_THAT(console.str(), testing::HasSubstr("settings.db.progress is damaged"));
    const auto rewritten = progressInCopy(readFile(copy).value());
    ASSERT_TRUE(rewritten.has_value());
    EXPECT_EQ(rewritten->size(), won.size());
}

TEST_F(PlayedFolder, WinsComeBackFromTheCopyWhereTheStoreIsGoneOrLowered) {
    Outsider(store).run(
        "UPDATE tb_settings SET value_number = 0 WHERE name = 'SCN_LEVEL2_5'; "
        "UPDATE tb_settings SET value_string = '12' WHERE name LIKE '%3_8_HIGH%'");
    expectEveryWin(Settings(store, quiet, holdsProgress), "lowered");
    remove(store);
    expectEveryWin(Settings(store, quiet, holdsProgress), "gone");
    const Settings options(store, quiet, holdsProgress);
    EXPECT_EQ(options.loadVar("playMusicOption"), std::nullopt) << "the copy holds only progress";
}

// With the store held by another program, the copy alone keeps each copy of the game's win, and
// neither writes over the other's.
TEST(ProgressCopy, KeepsTheWinsOfTwoCopiesOfTheGameThatTheStoreWouldNotTake) {
    const TemporaryFolder documents;
    const Path store = documents.path() / "settings.db";
    std::ostringstream quiet;
    Settings(store, quiet, holdsProgress).saveVar("scn_level1_1", 1.0);
    Settings one(store, quiet, holdsProgress);
    Settings other(store, quiet, holdsProgress);
    Outsider holder(store);
    holder.run("BEGIN EXCLUSIVE");
    one.saveVar("scn_level1_2", 1.0);
    other.saveVar("scn_level1_3", 1.0);
    const auto copied = progressInCopy(readFile(Path(store) += ".progress").value_or(""));
    ASSERT_TRUE(copied.has_value());
    for (const char* won : {"SCN_LEVEL1_1", "SCN_LEVEL1_2", "SCN_LEVEL1_3"})
        EXPECT_EQ(copied->count(won), 1) << won;
    holder.run("ROLLBACK");
}

}  // namespace
}  // namespace gullywump
