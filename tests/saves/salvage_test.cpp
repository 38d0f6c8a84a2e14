#include "saves/settings_database.h"
#include "tests/support/outsider.h"
#include "tools/playtest/temporary_folder.h"

namespace gullywump {
namespace {

constexpr std::size_t pageSize = 512;
constexpr const char* longRow = "SCN_OUTBOX_DRAFT";
constexpr const char* index = "sqlite_autoindex_tb_settings_1";

/// The game's table, written a row at a time on small pages as the game writes it, so that its
/// rows and its index spread over many pages, with a neighbour whose rows are nearly alike.
struct DamagedStore : testing::Test {
    /// One row a transaction, so that the rows lie on the pages in the order written.
    static void write(SettingsDatabase& store, const std::string& name, const SettingValue& value) {
        store.begin();
        store.put(name, value);
        store.commit();
    }

    void SetUp() override {
        SettingsDatabase{file};
        Outsider(file).run(
            "PRAGMA page_size = 512; VACUUM; "
            "CREATE TABLE tb_scores (player TEXT, rank TEXT, points NUMERIC); "
            "INSERT INTO tb_scores VALUES ('SCN_LEVEL01', 'first', 1), ('blorbert', 'third', 3)");
        SettingsDatabase store(file);
        for (int row = 0; row < 69; ++row) {
            const std::string name =
                "SCN_LEVEL" + std::string(row < 10 ? "0" : "") + std::to_string(row);
            written[name] = row % 3 == 0 ? SettingValue("seed " + std::to_string(row))
                                         : SettingValue(row + 0.5);
            write(store, name, written[name]);
        }
        written[longRow] = std::string(1500, '~');  // On pages of its own.
        write(store, longRow, written[longRow]);
        bytes = readFile(file).value();
    }

    /// The numbers of a b-tree's pages of a kind, in the tree's order.
    std::vector<std::size_t> pagesOf(const std::string& tree, const std::string& kind) {
        std::vector<std::size_t> pages;
        const std::string query = "SELECT pageno FROM dbstat WHERE name = '" + tree +
                                  "' AND pagetype = '" + kind + "' ORDER BY path";
        for (const std::string& page : Outsider(file).run(query.c_str()))
            pages.push_back(std::stoul(page));
        return pages;
    }

    /// The rows on each leaf of the table, as SQLite counts them.
    std::map<std::size_t, std::vector<std::string>> rowsByLeaf() {
        std::map<std::size_t, std::vector<std::string>> rows;
        const auto names = Outsider(file).run("SELECT name FROM tb_settings ORDER BY rowid");
        const auto counts = Outsider(file).run(
            "SELECT ncell FROM dbstat WHERE name = 'tb_settings' AND pagetype = 'leaf' "
            "ORDER BY path");
        const auto leaves = pagesOf("tb_settings", "leaf");
        auto name = names.begin();
        for (std::size_t leaf = 0; leaf < leaves.size(); ++leaf) {
            for (int cell = std::stoi(counts.at(leaf)); cell > 0; --cell)
                rows[leaves[leaf]].push_back(*name++);
        }
        EXPECT_EQ(name, names.end());
        return rows;
    }

    /// Writes a page number where the file format keeps one.
    void pointAt(std::size_t at, std::size_t page) {
        for (int byte = 0; byte < 4; ++byte)
            bytes[at + byte] = static_cast<char>(page >> (24 - 8 * byte));
    }

    void garblePage(std::size_t page) {
        bytes.replace((page - 1) * pageSize, pageSize, pageSize, 'x');
    }

    const TemporaryFolder folder;
    const Path file = folder.path() / "settings.db";
    SettingRows written;
    std::string bytes;
};

/// What a damage does to the bytes of the file, and the names of the rows that it destroys.
struct Damage {
    const char* name;
    std::function<std::set<std::string>(DamagedStore&)> destroy;
};

TEST_F(DamagedStore, SalvageKeepsEveryRowOnAPageThatIsWhole) {
    ASSERT_GT(pagesOf("tb_settings", "leaf").size(), 4U);
    ASSERT_GT(pagesOf(index, "leaf").size(), 2U);
    const Damage damages[] = {
        {"one record in the middle of a page",
         [](DamagedStore& store) -> std::set<std::string> {
             const auto rows = store.rowsByLeaf();
             const auto& [leaf, names] = *std::next(rows.begin(), rows.size() / 2);
             const std::string& name = names.at(names.size() / 2);
             const std::size_t at = store.bytes.find(name, (leaf - 1) * pageSize);
             EXPECT_LT(at, leaf * pageSize);
             // Its record's header, before the name, and the name itself.
             store.bytes.replace(at - 5, name.size() + 5, name.size() + 5, '\xff');
             return {name};
         }},
        {"a whole page of the table",
         [](DamagedStore& store) {
             const auto rows = store.rowsByLeaf();
             const auto& [leaf, names] = *std::next(rows.begin(), rows.size() / 2);
             store.garblePage(leaf);
             return std::set<std::string>(names.begin(), names.end());
         }},
        {"the file header",
         [](DamagedStore& store) {
             store.bytes.replace(0, 100, 100, 'x');
             return std::set<std::string>();
         }},
        {"the schema page, header and all",
         [](DamagedStore& store) {
             store.garblePage(1);
             return std::set<std::string>();
         }},
        {"every page of the index",
         [](DamagedStore& store) {
             for (const auto kind : {"internal", "leaf"})
                 for (const std::size_t page : store.pagesOf(index, kind)) store.garblePage(page);
             return std::set<std::string>();
         }},
        {"the pages that lead to the table's leaves",
         [](DamagedStore& store) {
             for (const std::size_t page : store.pagesOf("tb_settings", "internal"))
                 store.garblePage(page);
             return std::set<std::string>();
         }},
        {"a page in a long row's overflow chain",
         [](DamagedStore& store) {
             store.garblePage(store.pagesOf("tb_settings", "overflow").at(1));
             return std::set<std::string>{longRow};
         }},
        {"a link of the table's tree that loops back to its root",
         [](DamagedStore& store) {
             const std::size_t root = store.pagesOf("tb_settings", "internal").at(0);
             store.pointAt((root - 1) * pageSize + 8, root);  // Its right-most child.
             return std::set<std::string>();
         }},
        {"an overflow chain that loops",
         [](DamagedStore& store) {
             const auto chain = store.pagesOf("tb_settings", "overflow");
             store.pointAt((chain.at(1) - 1) * pageSize, chain.at(0));
             return std::set<std::string>{longRow};
         }},
        {"a cut half-way through",
         [](DamagedStore& store) {
             const std::size_t pagesKept = store.bytes.size() / pageSize / 2;
             store.bytes.resize(pagesKept * pageSize);
             std::set<std::string> lost;
             for (const auto& [leaf, names] : store.rowsByLeaf())
                 if (leaf > pagesKept) lost.insert(names.begin(), names.end());
             for (const std::size_t page : store.pagesOf("tb_settings", "overflow"))
                 if (page > pagesKept) lost.insert(longRow);
             return lost;
         }},
    };

    const std::string sound = bytes;
    for (const auto& [name, destroy] : damages) {
        SCOPED_TRACE(name);
        bytes = sound;
        ASSERT_TRUE(replaceFile(file, sound));
        const std::set<std::string> lost = destroy(*this);
        ASSERT_TRUE(replaceFile(file, bytes));

        SettingRows expected = written;
        for (const std::string& row : lost) expected.erase(row);
        const SettingRows salvaged = SettingsDatabase::salvage(file);
        EXPECT_EQ(salvaged.size(), expected.size()) << "of " << written.size();
        EXPECT_EQ(salvaged, expected);
    }
}

TEST_F(DamagedStore, SalvageReadsTheColumnsByTheirNames) {
    SettingRows textsLost = written;
    for (auto& [name, value] : textsLost)
        if (std::holds_alternative<std::string>(value)) value = "";
    const std::pair<const char*, SettingRows> reshapes[] = {
        {"ALTER TABLE tb_settings DROP COLUMN value_string", textsLost},
        {"ALTER TABLE tb_settings ADD COLUMN note TEXT", written},
        {"CREATE TABLE moved (value_number NUMERIC, value_string TEXT, type CHAR(1), "
         "\"name\" VARCHAR(50), PRIMARY KEY (name)); "
         "INSERT INTO moved SELECT value_number, value_string, type, name FROM tb_settings; "
         "DROP TABLE tb_settings; ALTER TABLE moved RENAME TO tb_settings",
         written},
    };
    const std::string sound = bytes;
    for (const auto& [reshape, expected] : reshapes) {
        SCOPED_TRACE(reshape);
        ASSERT_TRUE(replaceFile(file, sound));
        Outsider(file).run(reshape);
        EXPECT_EQ(SettingsDatabase::salvage(file), expected);
    }
}

TEST_F(DamagedStore, RowsLeftOnFreedPagesNeverComeBackNorOutrankTheTable) {
    // The table is rebuilt elsewhere, and its old pages are freed without being wiped.
    Outsider(file).run(
        "PRAGMA secure_delete = OFF; CREATE TABLE copy AS SELECT * FROM tb_settings; "
        "DROP TABLE tb_settings; ALTER TABLE copy RENAME TO tb_settings; "
        "UPDATE tb_settings SET value_number = value_number + 100 WHERE type = 'N'; "
        "DELETE FROM tb_settings WHERE name = 'SCN_LEVEL01'");
    SettingRows current = written;
    current.erase("SCN_LEVEL01");
    for (auto& [name, value] : current)
        if (const auto* number = std::get_if<double>(&value)) value = *number + 100;
    EXPECT_EQ(SettingsDatabase::salvage(file), current);

    // Without the header the freed pages cannot be told, but the table's own rows still win.
    bytes = readFile(file).value();
    bytes.replace(0, 100, 100, 'x');
    ASSERT_TRUE(replaceFile(file, bytes));
    SettingRows salvaged = SettingsDatabase::salvage(file);
    salvaged.erase("SCN_LEVEL01");
    EXPECT_EQ(salvaged, current);
}

TEST_F(DamagedStore, AFileOfSeveralGigabytesIsReadOnlyAsFarAsItsBound) {
    constexpr std::uintmax_t sixteenGigabytes = std::uintmax_t{16} << 30;
    resize_file(file, sixteenGigabytes);  // Sparse, so quickly made.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(SettingsDatabase::salvage(file), written);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(8));
}

}  // namespace
}  // namespace gullywump
