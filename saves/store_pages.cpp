#include "saves/store_pages.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <unordered_set>

#include "engine/core/parse_number.h"
#include "saves/store_records.h"
#include "saves/table_columns.h"

namespace gullywump {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::string_view fileMagic{"SQLite format 3\0", 16};
constexpr std::size_t fileHeaderSize = 100;
constexpr std::uint32_t smallestPage = 512;
constexpr std::uint32_t largestPage = 65536;
constexpr std::uint32_t smallestUsable = 480;
/// However large the file, no more than this is read of it: far more than the game ever writes,
/// and soon read.
constexpr std::uint64_t mostBytesRead = std::uint64_t{256} << 20;
/// Pages beyond this are left unread, so that what is kept of each page stays small.
constexpr std::uint64_t mostPages = std::uint64_t{1} << 24;
/// How much of a file whose header is damaged its page size is judged by.
constexpr std::uint64_t pageSizeTrial = std::uint64_t{4} << 20;
/// Far more than the game ever stores in one row.
constexpr std::uint64_t largestRow = std::uint64_t{16} << 20;
constexpr std::size_t longestName = 50;
constexpr std::string_view table = "tb_settings";

enum PageKind : std::uint8_t {
    indexInterior = 2,
    tableInterior = 5,
    indexLeaf = 10,
    tableLeaf = 13,
};

std::uint32_t bigEndian(StoredBytes bytes, std::size_t at, std::size_t width) {
    std::uint32_t value = 0;
    for (std::size_t index = 0; index < width; ++index) value = (value << 8) | bytes[at + index];
    return value;
}

/// Reads a file a piece at a time, and no more than `mostBytesRead` of it in all.
class StoreFile {
public:
    explicit StoreFile(const Path& file) : stream_(file, std::ios::binary) {
        std::error_code error;
        const std::uintmax_t size = file_size(file, error);
        if (!error && stream_) size_ = size;
    }

    std::uint64_t size() const { return size_; }
    bool spent() const { return spent_ >= mostBytesRead; }

    /// As much of `count` bytes from `offset` as the file holds.
    Bytes read(std::uint64_t offset, std::uint64_t count) {
        if (offset >= size_ || spent()) return {};
        Bytes bytes(static_cast<std::size_t>(std::min(count, size_ - offset)));
        spent_ += bytes.size();
        stream_.clear();
        stream_.seekg(static_cast<std::streamoff>(offset));
        stream_.read(reinterpret_cast<char*>(bytes.data()),
                     static_cast<std::streamsize>(bytes.size()));
        bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(stream_.gcount(), 0)));
        return bytes;
    }

private:
    std::ifstream stream_;
    std::uint64_t size_ = 0;
    std::uint64_t spent_ = 0;
};

/// The cells of a b-tree page, those that point outside it left out.
struct TreePage {
    std::uint8_t kind = 0;
    std::vector<std::size_t> cells;
    std::uint32_t rightMost = 0;
    /// Nothing in its header is out of place.
    bool whole = true;
};

std::optional<TreePage> treePage(StoredBytes page, std::size_t headerAt) {
    if (headerAt + 8 > page.size()) return std::nullopt;
    TreePage tree{.kind = page[headerAt]};
    const bool isInterior = tree.kind == indexInterior || tree.kind == tableInterior;
    if (!isInterior && tree.kind != indexLeaf && tree.kind != tableLeaf) return std::nullopt;
    const std::size_t headerSize = isInterior ? 12 : 8;
    const std::size_t count = bigEndian(page, headerAt + 3, 2);
    const std::size_t pointers = headerAt + headerSize;
    const std::size_t contentAt = pointers + 2 * count;
    if (contentAt > page.size()) return std::nullopt;
    if (isInterior) tree.rightMost = bigEndian(page, headerAt + 8, 4);

    const std::size_t firstFreeBlock = bigEndian(page, headerAt + 1, 2);
    const std::size_t contentStart = bigEndian(page, headerAt + 5, 2);
    tree.whole =
        (firstFreeBlock == 0 || (firstFreeBlock >= contentAt && firstFreeBlock < page.size())) &&
        (contentStart == 0 ? page.size() == largestPage
                           : contentStart >= contentAt && contentStart <= page.size());
    for (std::size_t index = 0; index < count; ++index) {
        const std::size_t cell = bigEndian(page, pointers + 2 * index, 2);
        if (cell >= contentAt && cell < page.size()) {
            tree.cells.push_back(cell);
        } else {
            tree.whole = false;
        }
    }
    return tree;
}

bool isLegalPageSize(std::uint32_t size) {
    return size >= smallestPage && size <= largestPage && (size & (size - 1)) == 0;
}

/// Where the pages lie, and what the file's header tells of them.
struct Layout {
    std::uint32_t pageSize = 0;
    std::uint32_t usable = 0;
    std::uint64_t pages = 0;
    std::uint32_t firstFreeTrunk = 0;
    std::uint32_t freePages = 0;
};

/// The size under which most of the file's beginning reads as whole b-tree pages.
std::optional<std::uint32_t> guessedPageSize(StoreFile& file) {
    const Bytes beginning = file.read(0, pageSizeTrial);
    std::uint32_t best = 0;
    int mostPagesFound = 0;
    for (std::uint32_t size = smallestPage; size <= largestPage; size *= 2) {
        int found = 0;
        for (std::size_t at = size; at + size <= beginning.size(); at += size) {
            const auto tree = treePage(StoredBytes(beginning).subspan(at, size), 0);
            found += tree && tree->whole && !tree->cells.empty();
        }
        if (found > mostPagesFound) {
            best = size;
            mostPagesFound = found;
        }
    }
    if (best == 0) return std::nullopt;
    return best;
}

std::optional<Layout> layoutOf(StoreFile& file) {
    const Bytes header = file.read(0, fileHeaderSize);
    Layout layout;
    if (header.size() == fileHeaderSize &&
        std::equal(fileMagic.begin(), fileMagic.end(), header.begin())) {
        const std::uint32_t size = bigEndian(header, 16, 2);
        layout.pageSize = size == 1 ? largestPage : size;
        layout.usable = layout.pageSize - header[20];
        layout.firstFreeTrunk = bigEndian(header, 32, 4);
        layout.freePages = bigEndian(header, 36, 4);
    }
    if (!isLegalPageSize(layout.pageSize) || layout.usable < smallestUsable) {
        const auto guess = guessedPageSize(file);
        if (!guess) return std::nullopt;
        layout = {.pageSize = *guess, .usable = *guess};  // What the header said is not trusted.
    }
    layout.pages = file.size() / layout.pageSize;
    return layout;
}

/// Where the columns of the table lie in its records.
struct Columns {
    std::size_t name = 0;
    std::size_t type = 1;
    std::optional<std::size_t> text = 2;
    std::optional<std::size_t> number = 3;
    std::size_t count = 4;
};

std::optional<Columns> columnsNamed(const std::vector<std::string>& names) {
    const auto find = [&](std::string_view name) -> std::optional<std::size_t> {
        const auto found = std::ranges::find(names, name);
        if (found == names.end()) return std::nullopt;
        return static_cast<std::size_t>(found - names.begin());
    };
    const auto name = find("name");
    const auto type = find("type");
    if (!name || !type) return std::nullopt;
    return Columns{*name, *type, find("value_string"), find("value_number"), names.size()};
}

std::size_t charactersIn(std::string_view text) {
    return static_cast<std::size_t>(
        std::ranges::count_if(text, [](unsigned char byte) { return (byte & 0xc0) != 0x80; }));
}

/// As SQLite reads a value as a number.
double readAsNumber(const StoredField* field) {
    if (!field) return 0;
    switch (field->kind) {
        case StoredField::Kind::null: return 0;
        case StoredField::Kind::integer: return static_cast<double>(field->integer);
        case StoredField::Kind::real: return field->real;
        default: return parseNumber<double>(field->bytes).value_or(0);
    }
}

/// As SQLite reads a value as text.
std::string readAsText(const StoredField* field) {
    if (!field) return {};
    switch (field->kind) {
        case StoredField::Kind::null: return {};
        case StoredField::Kind::integer: return std::to_string(field->integer);
        case StoredField::Kind::real: {
            std::array<char, 32> letters{};
            std::snprintf(letters.data(), letters.size(), "%.15g", field->real);
            std::string text = letters.data();
            if (text.find_first_not_of("-0123456789") == std::string::npos) text += ".0";
            return text;
        }
        default: return field->bytes;
    }
}

/// A record's row, if it is shaped like one of the table's.
std::optional<std::pair<std::string, SettingValue>> settingIn(
    const std::vector<StoredField>& fields, const Columns& columns) {
    if (fields.size() > columns.count) return std::nullopt;
    const auto at = [&](std::optional<std::size_t> column) -> const StoredField* {
        return column && *column < fields.size() ? &fields[*column] : nullptr;
    };
    const StoredField* name = at(columns.name);
    const StoredField* type = at(columns.type);
    if (!name || name->kind != StoredField::Kind::text || charactersIn(name->bytes) > longestName)
        return std::nullopt;
    if (!type || type->kind != StoredField::Kind::text || charactersIn(type->bytes) != 1)
        return std::nullopt;
    if (type->bytes == "N") return std::pair(name->bytes, readAsNumber(at(columns.number)));
    return std::pair(name->bytes, readAsText(at(columns.text)));
}

class PageReader {
public:
    explicit PageReader(StoreFile& file, const Layout& layout)
        : file_(file), layout_(layout), settled_(layout_.pages + 1) {}

    /// The usable part of a page, or nothing if it is not all in the file.
    std::optional<Bytes> page(std::uint64_t number) {
        if (number == 0 || number > layout_.pages) return std::nullopt;
        Bytes bytes = file_.read((number - 1) * layout_.pageSize, layout_.pageSize);
        if (bytes.size() != layout_.pageSize) return std::nullopt;
        bytes.resize(layout_.usable);
        return bytes;
    }

    static std::size_t treeHeaderAt(std::uint64_t number) {
        return number == 1 ? fileHeaderSize : 0;
    }

    /// Whether the page is yet to be read, and from now on not.
    bool settle(std::uint64_t number) {
        if (number == 0 || number > layout_.pages || settled_[number]) return false;
        settled_[number] = true;
        return true;
    }

    /// Calls `leaf` with each leaf of the table b-tree that has its root at `root`, whose pages
    /// are all settled, so that no page is read twice.
    template <class Leaf>
    void walkTable(std::uint64_t root, const Leaf& leaf) {
        std::vector<std::uint64_t> waiting;
        if (settle(root)) waiting.push_back(root);
        while (!waiting.empty()) {
            const std::uint64_t number = waiting.back();
            waiting.pop_back();
            const auto bytes = page(number);
            if (!bytes) continue;
            const auto tree = treePage(*bytes, treeHeaderAt(number));
            if (!tree) continue;
            if (tree->kind == tableLeaf) leaf(*bytes, *tree);
            if (tree->kind != tableInterior) continue;
            for (const std::size_t cell : tree->cells) {
                if (cell + 4 <= bytes->size() && settle(bigEndian(*bytes, cell, 4)))
                    waiting.push_back(bigEndian(*bytes, cell, 4));
            }
            if (settle(tree->rightMost)) waiting.push_back(tree->rightMost);
        }
    }

    /// Settles the pages of the freelist, whose rows are old.
    void settleFreelist() {
        const std::size_t leavesAt = 8;
        std::uint64_t trunk = layout_.firstFreeTrunk;
        std::uint64_t left = layout_.freePages;
        while (left > 0 && settle(trunk)) {
            --left;
            const auto bytes = page(trunk);
            if (!bytes) return;
            const std::uint32_t count = bigEndian(*bytes, 4, 4);
            if (count > std::min<std::uint64_t>(left, (bytes->size() - leavesAt) / 4)) return;
            for (std::uint32_t index = 0; index < count; ++index) {
                settle(bigEndian(*bytes, leavesAt + 4 * index, 4));
            }
            left -= count;
            trunk = bigEndian(*bytes, 0, 4);
        }
    }

    /// Each cell's record, gathered from its overflow pages, if all of it can be read.
    template <class Record>
    void readRecords(StoredBytes bytes, const TreePage& tree, const Record& record) {
        for (const std::size_t cell : tree.cells) {
            std::size_t at = cell;
            const auto size = readVarint(bytes, at);
            if (!size || !readVarint(bytes, at) || *size > largestRow) continue;
            const std::uint64_t local = localPart(*size);
            if (at + local > bytes.size()) continue;
            Bytes payload(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                          bytes.begin() + static_cast<std::ptrdiff_t>(at + local));
            if (local < *size) {
                if (at + local + 4 > bytes.size()) continue;
                if (!gatherOverflow(bigEndian(bytes, at + local, 4), *size, payload)) continue;
            }
            if (const auto fields = decodeRecord(payload)) record(*fields);
        }
    }

    /// Each page not yet settled, in the file's order, until the reading is spent.
    template <class Page>
    void readTheRest(const Page& visit) {
        for (std::uint64_t number = 1; number <= layout_.pages && !file_.spent(); ++number) {
            if (!settle(number)) continue;
            if (const auto bytes = page(number)) visit(number, *bytes);
        }
    }

private:
    /// How much of a payload of this size its cell holds itself.
    std::uint64_t localPart(std::uint64_t size) const {
        const std::uint64_t usable = layout_.usable;
        const std::uint64_t most = usable - 35;
        if (size <= most) return size;
        const std::uint64_t least = (usable - 12) * 32 / 255 - 23;
        const std::uint64_t local = least + (size - least) % (usable - 4);
        return local <= most ? local : least;
    }

    bool gatherOverflow(std::uint64_t next, std::uint64_t size, Bytes& payload) {
        std::unordered_set<std::uint64_t> chain;
        while (payload.size() < size) {
            if (!chain.insert(next).second) return false;  // A loop would repeat what was read.
            const auto bytes = page(next);
            if (!bytes) return false;
            const std::size_t take =
                std::min<std::uint64_t>(size - payload.size(), bytes->size() - 4);
            payload.insert(payload.end(), bytes->begin() + 4,
                           bytes->begin() + 4 + static_cast<std::ptrdiff_t>(take));
            next = bigEndian(*bytes, 0, 4);
        }
        return true;
    }

    StoreFile& file_;
    Layout layout_;
    std::vector<bool> settled_;
};

bool sameName(std::string_view a, std::string_view b) {
    return std::ranges::equal(
        a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

/// The tables of the schema on page 1: their names, roots and statements.
struct SchemaTable {
    std::string name;
    std::int64_t root = 0;
    std::string sql;
};

}  // namespace

SettingRows readSettingsPages(const Path& path) {
    StoreFile file(path);
    auto layout = layoutOf(file);
    if (!layout) return {};
    layout->pages = std::min(layout->pages, mostPages);
    PageReader reader(file, *layout);

    std::vector<SchemaTable> tables;
    reader.walkTable(1, [&](StoredBytes bytes, const TreePage& tree) {
        reader.readRecords(bytes, tree, [&](const std::vector<StoredField>& fields) {
            if (fields.size() == 5 && readAsText(&fields[0]) == "table" &&
                fields[3].kind == StoredField::Kind::integer) {
                tables.push_back(
                    {readAsText(&fields[1]), fields[3].integer, readAsText(&fields[4])});
            }
        });
    });
    const auto ours = std::ranges::find_if(
        tables, [](const SchemaTable& entry) { return sameName(entry.name, table); });
    std::optional<Columns> columns = Columns{};
    if (ours != tables.end()) columns = columnsNamed(columnsMadeBy(ours->sql));
    if (!columns) return {};  // The table is there, but not as the game makes it.

    SettingRows reached;
    SettingRows strays;
    const auto keepIn = [&](SettingRows& rows) {
        return [&](StoredBytes bytes, const TreePage& tree) {
            reader.readRecords(bytes, tree, [&](const std::vector<StoredField>& fields) {
                if (auto row = settingIn(fields, *columns)) rows.insert(std::move(*row));
            });
        };
    };
    if (ours != tables.end())
        reader.walkTable(static_cast<std::uint64_t>(ours->root), keepIn(reached));
    for (const SchemaTable& other : tables) {
        if (other.root > 0)
            reader.walkTable(static_cast<std::uint64_t>(other.root), [](auto&&...) {});
    }
    reader.settleFreelist();
    reader.readTheRest([&](std::uint64_t number, StoredBytes bytes) {
        const auto tree = treePage(bytes, PageReader::treeHeaderAt(number));
        if (tree && tree->kind == tableLeaf) keepIn(strays)(bytes, *tree);
    });

    reached.merge(strays);
    return reached;
}

}  // namespace gullywump
