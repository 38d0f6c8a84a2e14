/*
 * Damages SQLite settings stores in known ways and checks which rows can still be read from them.
 * DamagedStore spreads seventy rows over many small pages, so that a ruined page costs few of
 * them; PlayersStore keeps 84 on one page, so that one wrong header field puts them all at stake.
 * Both remember the rows in `written` and the file's image in `bytes`. A test changes the bytes,
 * puts them back with replaceFile and compares the salvage with the rows expected. FaultyStore
 * feeds such bytes to readSettingsPages from memory, to count the reads or make one fail.
 */
#include "saves/settings_database.h"
#include "saves/store_pages.h"
#include "tests/support/outsider.h"
#include "tools/playtest/temporary_folder.h"

namespace gullywump {
namespace {

// Must agree with the page_size in SetUp. SQLite numbers its pages from 1, so page n begins at (n
// - 1) * 512.
constexpr std::size_t pageSize = 512;
constexpr const char* longRow = "SCN_OUTBOX_DRAFT";
// The name SQLite gives to the index it makes by itself for the table's primary key.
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
        // An existing database takes a new page size only when VACUUM rebuilds it, so the two
        // stand in this order. The first row of tb_scores is made of a setting's name, a text and
        // a number, so that it could pass for a setting by its looks.
        Outsider(file).run(
            "PRAGMA page_size = 512; VACUUM; "
            "CREATE TABLE tb_scores (player TEXT, rank TEXT, points NUMERIC); "
            "INSERT INTO tb_scores VALUES ('SCN_LEVEL01', 'first', 1), ('blorbert', 'third', 3)");
        SettingsDatabase store(file);
        for (int row = 0; row < 69; ++row) {
            // Padded to two digits so that the names sort as the numbers do. Otherwise SCN_LEVEL3
            // would fall between SCN_LEVEL20 and SCN_LEVEL49 when a range is deleted.
            const std::string name =
                "SCN_LEVEL" + std::string(row < 10 ? "0" : "") + std::to_string(row);
            // Every third row is a text and the others are numbers: row 3 holds "seed 3" and row 4
            // holds 4.5.
            written[name] = row % 3 == 0 ? SettingValue("seed " + std::to_string(row))
                                         : SettingValue(row + 0.5);
            write(store, name, written[name]);
        }
        // An overflow page of 512 bytes carries 508 of content, so this text needs a chain of
        // three, of which the tests below break the second.
        written[longRow] = std::string(1500, '~');  // On pages of its own.
        write(store, longRow, written[longRow]);
        // The store is still open here, so each commit must already have put its row into the file
        // itself.
        bytes = readFile(file).value();
    }

    /// The numbers of a b-tree's pages of a kind, in the tree's order.
    std::vector<std::size_t> pagesOf(const std::string& tree, const std::string& kind) {
        std::vector<std::size_t> pages;
        // dbstat is SQLite's own table of pages. It looks at the file on disk and not at `bytes`,
        // so a damage can go on asking for pages while it garbles the image, as long as the file
        // is still sound.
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
        // The leaves in path order hold the rows in rowid order, so the names can be dealt out by
        // cell count. With counts of 5 and 4, the first leaf gets the first five names and the
        // second the next four.
        auto name = names.begin();
        for (std::size_t leaf = 0; leaf < leaves.size(); ++leaf) {
            for (int cell = std::stoi(counts.at(leaf)); cell > 0; --cell)
                rows[leaves[leaf]].push_back(*name++);
        }
        // The counts must use up the names exactly, or rows would be put down to the wrong page.
        EXPECT_EQ(name, names.end());
        return rows;
    }

    /// Writes a page number where the file format keeps one.
    void pointAt(std::size_t at, std::size_t page) {
        // The highest byte comes first, as SQLite stores its numbers: page 258 is written as 0, 0,
        // 1, 2.
        for (int byte = 0; byte < 4; ++byte)
            bytes[at + byte] = static_cast<char>(page >> (24 - 8 * byte));
    }

    void garblePage(std::size_t page) {
        // The length stays the same, so the other pages keep their places. The letter x is not one
        // of the codes for a kind of b-tree page.
        bytes.replace((page - 1) * pageSize, pageSize, pageSize, 'x');
    }

    // Declared before `file`, whose path is made from it.
    const TemporaryFolder folder;
    const Path file = folder.path() / "settings.db";
    SettingRows written;
    // Changes here reach the disk only through replaceFile.
    std::string bytes;
};

/// What a damage does to the bytes of the file, and the names of the rows that it destroys.
struct Damage {
    const char* name;
    std::function<std::set<std::string>(DamagedStore&)> destroy;
};

/// Salvages the store after each damage in turn, done to its sound bytes.
template <class Store, class Damages>
void salvageAfterEach(Store& store, const Damages& damages, const SettingRows& expected) {
    // Kept aside because the damages change store.bytes in place and would otherwise pile up.
    // These damages report no lost rows, so the one `expected` has to hold after each.
    const std::string sound = store.bytes;
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        store.bytes = sound;
        damage(store);
        ASSERT_TRUE(replaceFile(store.file, store.bytes));
        EXPECT_EQ(SettingsDatabase::salvage(store.file), expected);
    }
}

TEST_F(DamagedStore, SalvageKeepsEveryRowOnAPageThatIsWhole) {
    // With few leaves, losing the middle one would say little about whether its neighbours are
    // kept.
    ASSERT_GT(pagesOf("tb_settings", "leaf").size(), 4U);
    ASSERT_GT(pagesOf(index, "leaf").size(), 2U);
    const Damage damages[] = {
        {"one record in the middle of a page",
         [](DamagedStore& store) -> std::set<std::string> {
             const auto rows = store.rowsByLeaf();
             const auto& [leaf, names] = *std::next(rows.begin(), rows.size() / 2);
             const std::string& name = names.at(names.size() / 2);
             // Searched from the start of the leaf, so that a copy of the name on an earlier page
             // is not hit instead. The record header before the name is five bytes long: its own
             // length and a type code for each of the four columns.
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
             // The database header is the first 100 bytes of page 1. The schema's b-tree comes
             // after it and is left whole.
             store.bytes.replace(0, 100, 100, 'x');
             return std::set<std::string>();
         }},
        {"the schema page, header and all",
         [](DamagedStore& store) {
             // This takes away the record of where the table begins and what its columns are, yet
             // no row is counted as lost.
             store.garblePage(1);
             return std::set<std::string>();
         }},
        {"every page of the index",
         [](DamagedStore& store) {
             // The index repeats the names and holds no values, so all rows are still expected.
             for (const auto kind : {"internal", "leaf"})
                 for (const std::size_t page : store.pagesOf(index, kind)) store.garblePage(page);
             return std::set<std::string>();
         }},
        {"the pages that lead to the table's leaves",
         [](DamagedStore& store) {
             // Interior pages of a table hold only links and row ids, so the leaves must be found
             // without being led to.
             for (const std::size_t page : store.pagesOf("tb_settings", "internal"))
                 store.garblePage(page);
             return std::set<std::string>();
         }},
        {"a page in a long row's overflow chain",
         [](DamagedStore& store) {
             // A long text with a gap in it must be dropped whole, not given back shortened.
             store.garblePage(store.pagesOf("tb_settings", "overflow").at(1));
             return std::set<std::string>{longRow};
         }},
        {"a link of the table's tree that loops back to its root",
         [](DamagedStore& store) {
             const std::size_t root = store.pagesOf("tb_settings", "internal").at(0);
             // Offset 8 of an interior page is the link to its last child. The walk must end in
             // spite of the loop, and the leaves that hung from this link must still be found.
             store.pointAt((root - 1) * pageSize + 8, root);  // Its right-most child.
             return std::set<std::string>();
         }},
        {"an overflow chain that loops",
         [](DamagedStore& store) {
             const auto chain = store.pagesOf("tb_settings", "overflow");
             // An overflow page begins with the number of the next. The second now leads back to
             // the first, so the text can never be completed.
             store.pointAt((chain.at(1) - 1) * pageSize, chain.at(0));
             return std::set<std::string>{longRow};
         }},
        {"a cut half-way through",
         [](DamagedStore& store) {
             const std::size_t pagesKept = store.bytes.size() / pageSize / 2;
             store.bytes.resize(pagesKept * pageSize);
             std::set<std::string> lost;
             // Reckoned from the file on disk, which is still uncut. A row is lost if its leaf
             // lies past the cut, and the long row also if any page of its chain does.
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
        // Comes before destroy, which asks the file on disk where the pages are and would be
        // misled by the previous damage.
        ASSERT_TRUE(replaceFile(file, sound));
        const std::set<std::string> lost = destroy(*this);
        ASSERT_TRUE(replaceFile(file, bytes));

        SettingRows expected = written;
        for (const std::string& row : lost) expected.erase(row);
        const SettingRows salvaged = SettingsDatabase::salvage(file);
        // Compared before the rows themselves, since two numbers are easier to read in a failure
        // than two whole maps.
        EXPECT_EQ(salvaged.size(), expected.size()) << "of " << written.size();
        EXPECT_EQ(salvaged, expected);
    }
}

TEST_F(DamagedStore, SalvageReadsTheColumnsByTheirNames) {
    // Without the value_string column a text row still comes back, under its name and with an
    // empty text.
    SettingRows textsLost = written;
    for (auto& [name, value] : textsLost)
        if (std::holds_alternative<std::string>(value)) value = "";
    // SQLite adds a column without rewriting the rows, so in the second case the records hold one
    // value fewer than the schema names. In the third the name comes last, so going by position
    // would mistake a number for it.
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
        // Each reshape starts from the sound table, since the one before has changed the file
        // itself.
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
    // Follows the SQL above. Raising the numbers by 100 marks the living rows: row 4 reads 104.5,
    // so a 4.5 can only have come from a freed page.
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
    // The deleted row may come back here, as no living row of that name outranks the old one. It
    // is left out of the comparison, so either outcome passes.
    salvaged.erase("SCN_LEVEL01");
    EXPECT_EQ(salvaged, current);
}

TEST_F(DamagedStore, AFileOfSeveralGigabytesIsReadOnlyAsFarAsItsBound) {
    constexpr std::uintmax_t sixteenGigabytes = std::uintmax_t{16} << 30;
    resize_file(file, sixteenGigabytes);  // Sparse, so quickly made.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(SettingsDatabase::salvage(file), written);
    // Reading all of the file in this time would take two gigabytes a second.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(8));
}

TEST_F(DamagedStore, RowsOnFreedPagesStayGoneWhateverTheFreelistsClaimsSay) {
    Outsider(file).run(
        "PRAGMA secure_delete = OFF; DELETE FROM tb_settings WHERE name BETWEEN 'SCN_LEVEL20' AND "
        "'SCN_LEVEL49'");
    // The same thirty names go as in the SQL, as both compare them as text.
    SettingRows current = written;
    std::erase_if(current, [](const auto& row) {
        return row.first >= "SCN_LEVEL20" && row.first <= "SCN_LEVEL49";
    });
    // The SQL has changed the file, so the image from SetUp no longer matches it.
    bytes = readFile(file).value();
    // Bytes 32 to 35 of the header hold the number of the first freelist page, called the trunk.
    // Its lowest byte is enough while the file has fewer than 256 pages, and zero would mean that
    // no page is free.
    const std::size_t trunk = static_cast<unsigned char>(bytes[35]);
    ASSERT_GT(trunk, 0U);
    const std::size_t root = pagesOf("tb_settings", "internal").at(0);
    // A trunk page keeps its count at offset 4 and its page numbers from 8 on, so 512 bytes hold
    // at most 126 of them and a count of 0xffff is impossible. Bytes 32 to 39 of the header are
    // the trunk's number and the total of free pages. Garbling the root as well removes the
    // table's own links, so that living leaves and freed ones are harder to tell apart.
    const std::pair<const char*, std::function<void(DamagedStore&)>> damages[] = {
        {"the trunk's count past what its page holds",
         [=](DamagedStore& store) { store.pointAt((trunk - 1) * pageSize + 4, 0xffff); }},
        {"the header where it names the freelist",
         [](DamagedStore& store) { store.bytes.replace(32, 8, 8, 'x'); }},
        {"the header's freelist and the table's root",
         [=](DamagedStore& store) {
             store.bytes.replace(32, 8, 8, 'x');
             store.garblePage(root);
         }},
        {"the trunk's count and the table's root",
         [=](DamagedStore& store) {
             store.pointAt((trunk - 1) * pageSize + 4, 0xffff);
             store.garblePage(root);
         }},
    };
    salvageAfterEach(*this, damages, current);
}

/// A store's bytes that count what is read of them, and fail to read one page.
struct FaultyStore : StoreSource {
    explicit FaultyStore(std::string bytes) : bytes(std::move(bytes)) {}

    std::uint64_t size() const override { return bytes.size(); }
    std::size_t read(std::uint64_t offset, std::span<std::uint8_t> into) override {
        // True if the read touches even one byte of the page. Page 3 covers 1024 to 1535, so a
        // read of 24 bytes at 1000 passes and one of 25 throws.
        if (failingPage && offset < *failingPage * pageSize &&
            offset + into.size() > (*failingPage - 1) * pageSize)
            throw StoreReadError("the disk would not read it");
        // A read over the end gives fewer bytes than asked for. The offset itself must not lie
        // past the end, or the subtraction would wrap round.
        const std::size_t count = std::min<std::uint64_t>(into.size(), bytes.size() - offset);
        std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(offset), count, into.begin());
        bytesRead += count;
        return count;
    }

    std::string bytes;
    // Numbered from 1; when empty, every page can be read.
    std::optional<std::size_t> failingPage;
    // A read that throws adds nothing to it.
    std::uint64_t bytesRead = 0;
};

TEST_F(DamagedStore, AReadThatFailsIsToldApartFromDamage) {
    FaultyStore store(bytes);
    for (const std::size_t leaf : pagesOf("tb_settings", "leaf")) {
        store.failingPage = leaf;
        // Rows missing because the disk failed must not pass for rows lost to damage, so the error
        // has to come through and not a shorter result.
        EXPECT_THROW(readSettingsPages(store), StoreReadError) << "page " << leaf;
    }
    // The same store then gives every row, so the failures have left nothing behind.
    store.failingPage.reset();
    EXPECT_EQ(readSettingsPages(store), written);

    // A file that cannot be read at all says so too, and not as damage.
    try {
        SettingsDatabase::salvage(folder.path());
        // Reached only if salvage did not throw.
        ADD_FAILURE() << "a folder was salvaged";
    } catch (const DatabaseError& error) {
        EXPECT_FALSE(error.isDamage) << error.what();
    }
}

TEST_F(DamagedStore, AnOverflowChainIsReadOnceHoweverManyCellsLeadToIt) {
    const std::string draft(20000, '~');
    {
        // In a block of its own, so that the store is closed before its file is read. Each draft
        // fills a chain of about forty pages.
        SettingsDatabase store(file);
        for (int row = 0; row < 20; ++row) write(store, "SCN_DRAFT" + std::to_string(row), draft);
    }
    bytes = readFile(file).value();
    // Each long row's record holds its name, its type and the first of its text; its cell
    // then ends in the number of its chain's first page.
    std::vector<std::size_t> links;
    for (int row = 0; row < 20; ++row) {
        // The C is the row's type and the tilde begins its text. With the C included, the search
        // for row 1 cannot stop at row 10.
        const std::string begins = "SCN_DRAFT" + std::to_string(row) + "C~";
        const std::size_t at = bytes.find(begins);
        ASSERT_NE(at, std::string::npos);
        // The text on the leaf is all tildes, and the chain's page number starts with a zero byte
        // in a file of this size, so the first other byte is where the link begins.
        links.push_back(bytes.find_first_not_of('~', at + begins.size()));
    }
    ASSERT_EQ(links.size(), 20U);
    // All twenty cells now lead to the first row's chain. The drafts are alike, so each row must
    // still read correctly.
    for (const std::size_t link : links) bytes.replace(link, 4, bytes, links.front(), 4);

    FaultyStore store(bytes);
    SettingRows salvaged = readSettingsPages(store);
    for (int row = 0; row < 20; ++row)
        EXPECT_EQ(salvaged["SCN_DRAFT" + std::to_string(row)], SettingValue(draft));
    // Following the chain anew for each cell would add nineteen passes over some forty pages,
    // which is nearly the size of the file again and well over this bound.
    EXPECT_LT(store.bytesRead, bytes.size() * 3 / 2);  // Its beginning, then each page once.
}

/// The game's own store as a player's is: its rows all on one page of the table.
struct PlayersStore : testing::Test {
    void SetUp() override {
        SettingsDatabase store(file);
        const auto save = [&](const std::string& name, const SettingValue& value) {
            written[name] = value;
            store.begin();
            store.put(name, value);
            store.commit();
        };
        save("LASTLOADEDSCREEN", "scn_jobsite3page");
        save("PLAYMUSICOPTION", 1.0);
        save("PLAYVOICESOPTION", 0.0);
        save("VOLUME", 0.5);
        // Four options and two rows for each level make 84 after forty levels, that is, five sites
        // of eight.
        for (int site = 1; written.size() < 84; ++site) {
            for (int level = 1; level <= 8 && written.size() < 84; ++level) {
                const std::string name =
                    "SCN_LEVEL" + std::to_string(site) + "_" + std::to_string(level);
                save(name, 1.0);
                save(name + "_HIGHSCORE", 22.5 + site * 1000 + level);
            }
        }
        bytes = readFile(file).value();
        const auto leaves =
            Outsider(file).run("SELECT pageno FROM dbstat WHERE name = 'tb_settings'");
        // With a single page the table's root is also its leaf, which tableHeader and the offsets
        // used in the tests rely on.
        ASSERT_EQ(leaves.size(), 1U);
        leaf = std::stoul(leaves.front());
    }

    /// The table page's own header.
    std::size_t tableHeader() const { return (leaf - 1) * pageSize; }

    // Hides the 512 used above: this store keeps the size that SQLite gives a new database.
    static constexpr std::size_t pageSize = 4096;
    const TemporaryFolder folder;
    const Path file = folder.path() / "settings.db";
    SettingRows written;
    std::string bytes;
    std::size_t leaf = 0;
};

TEST_F(PlayersStore, AClaimThatStillHoldsALegalValueIsWeighedAgainstThePages) {
    ASSERT_EQ(written.size(), 84U);
    // Gives back a damage to be done later, as salvageAfterEach restores the bytes before it calls
    // each one.
    const auto flip = [](std::size_t at, int bit) {
        return [=](PlayersStore& store) { store.bytes[at] ^= static_cast<char>(1 << bit); };
    };
    const auto tableFlip = [&](std::size_t at, int bit) { return flip(tableHeader() + at, bit); };
    // Writes two bytes, the higher first, as the header stores its page size.
    const auto set = [](std::size_t at, std::uint16_t value) {
        return [=](PlayersStore& store) {
            store.bytes[at] = static_cast<char>(value >> 8);
            store.bytes[at + 1] = static_cast<char>(value);
        };
    };
    // A b-tree page begins with its kind, at offset 3 has its cell count and at 5 the start of its
    // cells. The count 84 is 0x0054: bit 6 of the high byte adds 16384, bit 6 of the low byte
    // takes away 64, and bit 0 adds 1. A table leaf is kind 13, and without bit 3 it reads as 5,
    // an interior page. Most of these are values that a sound file could hold, so only comparing
    // them with the rest of the page shows them to be wrong.
    const std::pair<const char*, std::function<void(PlayersStore&)>> damages[] = {
        {"the page's cell count, 84 read as 16468", tableFlip(3, 6)},
        {"the page's cell count, 84 read as 20", tableFlip(4, 6)},
        {"the page's cell count, 84 read as 85", tableFlip(4, 0)},
        {"the page's kind, a leaf read as an interior page", tableFlip(0, 3)},
        {"the page's kind, read as no kind at all", tableFlip(0, 7)},
        {"where the page's cells begin, read as further on", tableFlip(5, 0)},
        {"the header's page size doubled", set(16, 8192)},
        {"the header's page size halved", set(16, 2048)},
        {"the header's reserved bytes at 255",
         [](PlayersStore& store) { store.bytes[20] = '\xff'; }},
    };
    salvageAfterEach(*this, damages, written);
}

TEST_F(PlayersStore, ANameThatDamageMadeAnothersGivesNoValueToTheWrongKey) {
    // '2' and '3' differ in one bit: the high score of 1_2 reads as that of 1_3.
    const std::string mine = "SCN_LEVEL1_2_HIGHSCORE";
    // Searched from the table's page on, and checked to lie within it, so that the row is changed
    // and not the copy of its name in the index.
    const std::size_t at = bytes.find(mine, tableHeader());
    ASSERT_LT(at, tableHeader() + pageSize);
    // Character 11 of the name is the digit of the level.
    bytes[at + 11] ^= 1;
    ASSERT_TRUE(replaceFile(file, bytes));
    // The key index tells which row holds each name, so both keep their own.
    EXPECT_EQ(SettingsDatabase::salvage(file), written);

    // Without the index nothing tells the two apart: neither is believed.
    const auto index = Outsider(file).run(
        "SELECT pageno FROM dbstat WHERE name = 'sqlite_autoindex_tb_settings_1'");
    // The index has to be one page, since only one is garbled below.
    ASSERT_EQ(index.size(), 1U);
    bytes.replace((std::stoul(index.front()) - 1) * pageSize, pageSize, pageSize, 'x');
    ASSERT_TRUE(replaceFile(file, bytes));
    SettingRows expected = written;
    // Two rows now claim the name of 1_3, with the scores 1024.5 and 1025.5, and none claims 1_2.
    // Giving either score would be a guess, so both keys are expected to be missing while the
    // other 82 rows stay.
    expected.erase(mine);
    expected.erase("SCN_LEVEL1_3_HIGHSCORE");
    EXPECT_EQ(SettingsDatabase::salvage(file), expected);
}

}  // namespace
}  // namespace gullywump
