#include "saves/store_pages.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/parse_number.h"
#include "engine/core/utf8.h"
#include "saves/store_records.h"
#include "saves/store_table.h"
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
/// How much of the file's beginning the header's page size and reserve are weighed against.
constexpr std::uint64_t pageSizeTrial = std::uint64_t{4} << 20;
/// Far more than the game ever stores in one row.
constexpr std::uint64_t largestRow = std::uint64_t{16} << 20;
/// A cell takes at least this much of its page, and bytes too few for a free block are counted
/// as fragments, so the highest cell of a sound page ends no further than this from its end.
constexpr std::size_t smallestCell = 4;

enum PageKind : std::uint8_t {
    indexInterior = 2,
    tableInterior = 5,
    indexLeaf = 10,
    tableLeaf = 13,
};

bool isInterior(std::uint8_t kind) { return kind == indexInterior || kind == tableInterior; }
bool isTable(std::uint8_t kind) { return kind == tableInterior || kind == tableLeaf; }

std::uint32_t bigEndian(StoredBytes bytes, std::size_t at, std::size_t width) {
    std::uint32_t value = 0;
    for (std::size_t index = 0; index < width; ++index) value = (value << 8) | bytes[at + index];
    return value;
}

/// A file on disk, read with no buffer of its own, so that a read that fails says so.
class FileSource final : public StoreSource {
public:
    explicit FileSource(const Path& file)
        : descriptor_(open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)) {
        struct stat facts {};
        if (descriptor_ < 0 || fstat(descriptor_, &facts) != 0) fail(errno, file.string());
        if (!S_ISREG(facts.st_mode)) {
            close(descriptor_);
            throw StoreReadError(file.string() + " is not a regular file");
        }
        size_ = static_cast<std::uint64_t>(facts.st_size);
    }
    FileSource(const FileSource&) = delete;
    FileSource& operator=(const FileSource&) = delete;
    ~FileSource() override { close(descriptor_); }

    std::uint64_t size() const override { return size_; }

    std::size_t read(std::uint64_t offset, std::span<std::uint8_t> into) override {
        std::size_t done = 0;
        while (done < into.size()) {
            const ssize_t got = pread(descriptor_, into.data() + done, into.size() - done,
                                      static_cast<off_t>(offset + done));
            if (got == 0) break;  // The file ends here, as it may have shrunk since it was opened.
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) fail(errno, "reading at " + std::to_string(offset + done));
            done += static_cast<std::size_t>(got);
        }
        return done;
    }

private:
    [[noreturn]] void fail(int error, const std::string& what) {
        const std::string reason = what + ": " + std::strerror(error);
        if (descriptor_ >= 0) close(descriptor_);
        descriptor_ = -1;
        throw StoreReadError(reason);
    }

    int descriptor_;
    std::uint64_t size_ = 0;
};

/// Reads a store a piece at a time, and no more than `mostBytesRead` of it in all.
class StoreFile {
public:
    explicit StoreFile(StoreSource& source) : source_(source), size_(source.size()) {}

    std::uint64_t size() const { return size_; }
    bool spent() const { return spent_ >= mostBytesRead; }

    /// As much of `count` bytes from `offset` as the store holds.
    Bytes read(std::uint64_t offset, std::uint64_t count) {
        if (offset >= size_ || spent()) return {};
        Bytes bytes(static_cast<std::size_t>(std::min(count, size_ - offset)));
        spent_ += bytes.size();
        bytes.resize(source_.read(offset, bytes));
        return bytes;
    }

private:
    StoreSource& source_;
    std::uint64_t size_ = 0;
    std::uint64_t spent_ = 0;
};

/// How much of a payload of this size its cell holds itself, on a page whose usable part is
/// `usable` bytes.
std::uint64_t localPart(std::uint64_t size, std::uint64_t usable, bool onTablePage) {
    const std::uint64_t most = onTablePage ? usable - 35 : (usable - 12) * 64 / 255 - 23;
    if (size <= most) return size;
    const std::uint64_t least = (usable - 12) * 32 / 255 - 23;
    const std::uint64_t local = least + (size - least) % (usable - 4);
    return local <= most ? local : least;
}

/// What a cell holds, and where it ends.
struct Cell {
    std::uint32_t child = 0;
    std::int64_t rowid = 0;
    std::uint64_t size = 0;
    std::size_t payloadAt = 0;
    std::uint64_t local = 0;
    std::uint32_t overflow = 0;
    std::size_t end = 0;
};

/// The cell at `at` on a page of this kind, if all of it lies on the page.
std::optional<Cell> cellAt(StoredBytes page, std::size_t at, std::uint8_t kind) {
    Cell cell;
    std::size_t position = at;
    if (isInterior(kind)) {
        if (position + 4 > page.size()) return std::nullopt;
        cell.child = bigEndian(page, position, 4);
        position += 4;
    }
    if (kind != tableInterior) {
        const auto size = readVarint(page, position);
        if (!size || *size > largestRow) return std::nullopt;
        cell.size = *size;
    }
    if (isTable(kind)) {
        const auto rowid = readVarint(page, position);
        if (!rowid) return std::nullopt;
        cell.rowid = static_cast<std::int64_t>(*rowid);
    }
    if (kind != tableInterior) {
        cell.local = localPart(cell.size, page.size(), isTable(kind));
        cell.payloadAt = position;
        position += static_cast<std::size_t>(cell.local);
        if (cell.local < cell.size) {
            if (position + 4 > page.size()) return std::nullopt;
            cell.overflow = bigEndian(page, position, 4);
            position += 4;
        }
    }
    cell.end = std::max(position, at + smallestCell);
    if (cell.end > page.size()) return std::nullopt;
    return cell;
}

using Extent = std::pair<std::size_t, std::size_t>;

/// The free blocks of a page, from the first at `first`, if their chain is sound.
std::optional<std::vector<Extent>> freeBlocks(StoredBytes page, std::size_t first,
                                              std::size_t contentStart) {
    std::vector<Extent> blocks;
    for (std::size_t at = first; at != 0; at = bigEndian(page, at, 2)) {
        // Each lies past the one before, so the chain ends.
        if (at < contentStart || at + 4 > page.size() ||
            (!blocks.empty() && at < blocks.back().second))
            return std::nullopt;
        const std::size_t size = bigEndian(page, at + 2, 2);
        if (size < smallestCell || at + size > page.size()) return std::nullopt;
        blocks.emplace_back(at, at + size);
    }
    return blocks;
}

/// The cells of a b-tree page that are whole and lie apart.
struct TreePage {
    std::uint8_t kind = 0;
    std::vector<Cell> cells;
    std::uint32_t rightMost = 0;
    /// Nothing in its header is out of place, and its counts add up.
    bool whole = true;
    /// Where its highest cell or free block ends.
    std::size_t top = 0;
};

/// The cells of a page read as of a kind. The page's header tells how many cells it has and
/// where they begin, but only as claims: a count that cannot fit, or that leaves bytes of the page
/// unaccounted for, gives way to the cell pointers that lead to cells, read until the first that
/// does not; a content start that is not believed lets cells lie anywhere past the pointers.
TreePage cellsOf(StoredBytes page, std::size_t headerAt, std::uint8_t kind, bool believeStart) {
    TreePage tree{.kind = kind};
    const std::size_t pointers = headerAt + (isInterior(tree.kind) ? 12 : 8);
    if (pointers > page.size()) return TreePage{.kind = kind, .whole = false};
    if (isInterior(tree.kind)) tree.rightMost = bigEndian(page, headerAt + 8, 4);

    const std::size_t claimed = bigEndian(page, headerAt + 3, 2);
    std::size_t contentStart = bigEndian(page, headerAt + 5, 2);
    if (contentStart == 0) contentStart = largestPage;
    const bool startHolds = believeStart && contentStart >= pointers && contentStart <= page.size();
    const std::size_t cellsFrom = startHolds ? contentStart : pointers;
    const std::size_t mostPointers = ((startHolds ? contentStart : page.size()) - pointers) / 2;
    const auto blocks = freeBlocks(page, bigEndian(page, headerAt + 1, 2), cellsFrom);
    tree.whole =
        startHolds && blocks && claimed <= mostPointers && pointers + 2 * claimed <= page.size();

    std::map<std::size_t, std::size_t> taken;  // Where each cell or free block ends.
    for (const auto& [from, to] : blocks.value_or(std::vector<Extent>{})) {
        taken.emplace(from, to);
        tree.top = std::max(tree.top, to);
    }
    const auto take = [&](std::size_t index, std::size_t arrayEnd) {
        const std::size_t at = bigEndian(page, pointers + 2 * index, 2);
        if (at < std::max(cellsFrom, arrayEnd)) return false;
        const auto cell = cellAt(page, at, tree.kind);
        if (!cell) return false;
        const auto after = taken.lower_bound(at);
        if (after != taken.end() && after->first < cell->end) return false;
        if (after != taken.begin() && std::prev(after)->second > at) return false;
        taken.emplace(at, cell->end);
        tree.top = std::max(tree.top, cell->end);
        tree.cells.push_back(*cell);
        return true;
    };
    const auto readOn = [&](std::size_t from) {
        for (std::size_t index = from;
             index < mostPointers && take(index, pointers + 2 * index + 2);)
            ++index;
    };
    if (claimed > mostPointers) {
        readOn(0);
        return tree;
    }
    for (std::size_t index = 0; index < claimed; ++index)
        tree.whole = take(index, pointers + 2 * claimed) && tree.whole;
    if (startHolds && blocks) {
        std::size_t accounted = page[headerAt + 7];
        for (const auto& [from, to] : taken) accounted += to - from;
        if (accounted < page.size() - contentStart) {  // Cells that the count leaves out.
            tree.whole = false;
            readOn(claimed);
        }
    }
    return tree;
}

bool isTreeKind(std::uint8_t kind) {
    return isInterior(kind) || kind == indexLeaf || kind == tableLeaf;
}

/// The two families of b-tree: a table's, whose leaves hold its rows, and an index's.
enum class Tree { table, index };

/// A b-tree page, of the family that is asked for if any. Its kind and content start are
/// claims too: where they do not read whole, another kind of the family, or cells anywhere past
/// the pointers, may read better.
std::optional<TreePage> treePage(StoredBytes page, std::size_t headerAt,
                                 std::optional<Tree> family = std::nullopt) {
    if (headerAt + 8 > page.size()) return std::nullopt;
    const std::uint8_t claimed = page[headerAt];
    std::vector<std::uint8_t> kinds;
    if (isTreeKind(claimed) && (!family || (*family == Tree::table) == isTable(claimed)))
        kinds.push_back(claimed);
    if (family) {
        for (const std::uint8_t kind : *family == Tree::table
                                           ? std::array{tableLeaf, tableInterior}
                                           : std::array{indexLeaf, indexInterior}) {
            if (kind != claimed) kinds.push_back(kind);
        }
    }
    std::optional<TreePage> best;
    const auto better = [](const TreePage& a, const TreePage& b) {
        return std::pair(a.whole, a.cells.size()) > std::pair(b.whole, b.cells.size());
    };
    for (const std::uint8_t kind : kinds) {
        for (const bool believeStart : {true, false}) {
            TreePage tree = cellsOf(page, headerAt, kind, believeStart);
            if (!best || better(tree, *best)) best = std::move(tree);
            if (best->whole) return best;
        }
    }
    // A page that does not claim to be of a tree is one only if it reads whole as one.
    if (best && !best->whole && !isTreeKind(claimed)) return std::nullopt;
    return best;
}

/// Whether a page reads as a b-tree page of just this usable size: SQLite fills a page's cells
/// from its end, so under a larger size they would stop short of it, and under a smaller one
/// run past it.
bool fitsItsSize(StoredBytes page, std::size_t headerAt) {
    const auto tree = treePage(page, headerAt);
    return tree && tree->whole && !tree->cells.empty() && tree->top + smallestCell > page.size();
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

/// How many pages of the file's beginning fit a page size and a usable part of each.
int pagesFitting(StoredBytes beginning, std::uint32_t size, std::uint32_t usable) {
    int found = 0;
    for (std::size_t at = 0; at + size <= beginning.size(); at += size)
        found += fitsItsSize(beginning.subspan(at, usable), at == 0 ? fileHeaderSize : 0);
    return found;
}

/// The page size and the bytes reserved at each page's end are what the header says, unless the
/// pages bear out others better.
std::optional<Layout> layoutOf(StoreFile& file) {
    const Bytes beginning = file.read(0, pageSizeTrial);
    Layout claim;
    std::uint32_t reserved = 0;
    if (beginning.size() >= fileHeaderSize &&
        std::equal(fileMagic.begin(), fileMagic.end(), beginning.begin())) {
        const std::uint32_t size = bigEndian(beginning, 16, 2);
        claim.pageSize = size == 1 ? largestPage : size;
        reserved = beginning[20];
        claim.firstFreeTrunk = bigEndian(beginning, 32, 4);
        claim.freePages = bigEndian(beginning, 36, 4);
    }
    Layout layout = claim;
    layout.usable = claim.pageSize - reserved;
    int best = -1;
    if (isLegalPageSize(claim.pageSize) && layout.usable >= smallestUsable)
        best = pagesFitting(beginning, claim.pageSize, layout.usable);
    for (std::uint32_t size = smallestPage; size <= largestPage; size *= 2) {
        for (const std::uint32_t usable : {size, size - reserved}) {
            if (usable < smallestUsable) continue;
            const int found = pagesFitting(beginning, size, usable);
            if (found <= best) continue;
            best = found;
            layout = {.pageSize = size, .usable = usable};
            if (size == claim.pageSize) {  // Where the freelist lies is told apart from the size.
                layout.firstFreeTrunk = claim.firstFreeTrunk;
                layout.freePages = claim.freePages;
            }
        }
    }
    if (best <= 0 && !isLegalPageSize(claim.pageSize)) return std::nullopt;
    layout.pages = std::min(file.size() / layout.pageSize, mostPages);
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
    return static_cast<std::size_t>(std::ranges::count_if(text, beginsCharacter));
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

/// A row found in the file, with what speaks for it.
struct FoundRow {
    std::string name;
    SettingValue value;
    std::int64_t rowid = 0;
    bool reached = false;  ///< The table's tree leads to it.
    bool onWholePage = false;
    bool holdsItsType = false;  ///< Its value is in the column that its type names.
};

/// A record's row, if it is shaped like one of the table's.
std::optional<FoundRow> settingIn(const std::vector<StoredField>& fields, const Columns& columns) {
    if (fields.size() > columns.count) return std::nullopt;
    const auto at = [&](std::optional<std::size_t> column) -> const StoredField* {
        return column && *column < fields.size() ? &fields[*column] : nullptr;
    };
    const StoredField* name = at(columns.name);
    const StoredField* type = at(columns.type);
    if (!name || name->kind != StoredField::Kind::text ||
        charactersIn(name->bytes) > longestStoreName)
        return std::nullopt;
    if (!type || type->kind != StoredField::Kind::text || charactersIn(type->bytes) != 1)
        return std::nullopt;
    FoundRow row{.name = name->bytes};
    if (type->bytes == "N") {
        const StoredField* number = at(columns.number);
        row.value = readAsNumber(number);
        row.holdsItsType = number && (number->kind == StoredField::Kind::integer ||
                                      number->kind == StoredField::Kind::real);
    } else {
        const StoredField* text = at(columns.text);
        row.value = readAsText(text);
        row.holdsItsType = type->bytes == "C" && text && text->kind == StoredField::Kind::text;
    }
    return row;
}

class PageReader {
public:
    explicit PageReader(StoreFile& file, const Layout& layout)
        : file_(file), layout_(layout), visited_(layout_.pages + 1) {}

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

    bool isVisited(std::uint64_t number) const {
        return number == 0 || number > layout_.pages || visited_[number];
    }

    /// Whether the page was yet to be visited; from now on it is taken, so that no page is
    /// read for two roles.
    bool claimIfUnvisited(std::uint64_t number) {
        if (isVisited(number)) return false;
        visited_[number] = true;
        return true;
    }

    /// Calls `visit` with each page of the b-tree that has its root at `root`, claiming each;
    /// answers whether the whole tree was found, every page of it whole and of its kind.
    template <class Visit>
    bool walkTree(std::uint64_t root, Tree family, const Visit& visit) {
        std::vector<std::uint64_t> waiting;
        if (!claimIfUnvisited(root)) return false;
        waiting.push_back(root);
        bool whole = true;
        while (!waiting.empty()) {
            const std::uint64_t number = waiting.back();
            waiting.pop_back();
            const auto bytes = page(number);
            const auto tree = bytes ? treePage(*bytes, treeHeaderAt(number), family) : std::nullopt;
            if (!tree) {
                whole = false;
                continue;
            }
            whole = visit(*bytes, *tree) && tree->whole && whole;
            if (!isInterior(tree->kind)) continue;
            for (const Cell& cell : tree->cells) {
                if (claimIfUnvisited(cell.child)) {
                    waiting.push_back(cell.child);
                } else {
                    whole = false;
                }
            }
            if (claimIfUnvisited(tree->rightMost)) {
                waiting.push_back(tree->rightMost);
            } else {
                whole = false;
            }
        }
        return whole;
    }

    /// Claims the pages that the freelist's trunks list, from the header's first trunk on. A
    /// trunk's count is believed only as far as its page can hold, and its list only while each
    /// entry names a page of the file.
    void claimFreelist() {
        std::uint64_t trunk = layout_.firstFreeTrunk;
        for (std::uint64_t left = layout_.freePages; left > 0 && claimIfUnvisited(trunk); --left) {
            const auto bytes = page(trunk);
            if (!bytes) return;
            for (const std::uint64_t leaf : freedBy(*bytes)) {
                claimIfUnvisited(leaf);
                if (left > 0) --left;
            }
            trunk = bigEndian(*bytes, 0, 4);
        }
    }

    /// The pages that a page lists, if it reads as a trunk of the freelist: a next trunk and a
    /// count that the file holds, and entries each naming another page of the file.
    std::vector<std::uint64_t> freedBy(StoredBytes bytes) const {
        constexpr std::size_t entriesAt = 8;
        std::vector<std::uint64_t> leaves;
        const std::uint64_t count =
            std::min<std::uint64_t>(bigEndian(bytes, 4, 4), (bytes.size() - entriesAt) / 4);
        for (std::size_t index = 0; index < count; ++index) {
            const std::uint64_t leaf = bigEndian(bytes, entriesAt + 4 * index, 4);
            if (leaf < 2 || leaf > layout_.pages) break;
            leaves.push_back(leaf);
        }
        return leaves;
    }

    bool looksLikeTrunk(StoredBytes bytes) const {
        const std::uint64_t next = bigEndian(bytes, 0, 4);
        const std::uint64_t count = bigEndian(bytes, 4, 4);
        if (next > layout_.pages || count == 0) return false;
        const auto leaves = freedBy(bytes);
        return leaves.size() == count &&
               std::set<std::uint64_t>(leaves.begin(), leaves.end()).size() == count;
    }

    /// Calls `record` with each cell's rowid and record, gathered from its overflow pages, and
    /// answers whether every cell gave one.
    template <class Record>
    bool readRecords(StoredBytes bytes, const TreePage& tree, const Record& record) {
        bool all = true;
        for (const Cell& cell : tree.cells) {
            if (tree.kind == tableInterior) continue;
            Bytes payload(bytes.begin() + static_cast<std::ptrdiff_t>(cell.payloadAt),
                          bytes.begin() + static_cast<std::ptrdiff_t>(cell.payloadAt + cell.local));
            if (cell.local < cell.size) {
                const auto rest = overflow(cell.overflow, cell.size - cell.local);
                if (!rest) {
                    all = false;
                    continue;
                }
                payload.insert(payload.end(), rest->begin(), rest->end());
            }
            const auto fields = decodeRecord(payload);
            if (fields) record(cell.rowid, *fields);
            all = all && fields;
        }
        return all;
    }

    /// Each page not yet visited, in the file's order, until the reading is spent.
    template <class Page>
    void readTheRest(const Page& visit) {
        for (std::uint64_t number = 1; number <= layout_.pages && !file_.spent(); ++number) {
            if (isVisited(number)) continue;
            if (const auto bytes = page(number)) visit(number, *bytes);
        }
    }

private:
    /// The rest of a payload, from the overflow chain that begins at `first`. Each page of a
    /// chain is read once, however many cells lead to it: a chain is its cell's alone, so it
    /// must end just where the payload does, and a cell of another size that leads to it
    /// cannot be its own.
    std::optional<Bytes> overflow(std::uint64_t first, std::uint64_t length) {
        if (const auto known = chains_.find(first); known != chains_.end()) {
            if (known->second.length != length) return std::nullopt;
            return known->second.bytes;
        }
        Chain& chain = chains_[first];
        chain.length = length;
        Bytes rest;
        std::uint64_t next = first;
        while (rest.size() < length) {
            if (!claimIfUnvisited(next)) return std::nullopt;  // Another's page, or a loop.
            const auto bytes = page(next);
            if (!bytes) return std::nullopt;
            const std::size_t take =
                std::min<std::uint64_t>(length - rest.size(), bytes->size() - 4);
            rest.insert(rest.end(), bytes->begin() + 4,
                        bytes->begin() + 4 + static_cast<std::ptrdiff_t>(take));
            next = bigEndian(*bytes, 0, 4);
        }
        if (next != 0) return std::nullopt;
        chain.bytes = std::move(rest);
        return chain.bytes;
    }

    struct Chain {
        std::uint64_t length = 0;
        std::optional<Bytes> bytes;
    };

    StoreFile& file_;
    Layout layout_;
    std::vector<bool> visited_;
    std::unordered_map<std::uint64_t, Chain> chains_;
};

bool sameName(std::string_view a, std::string_view b) {
    return std::ranges::equal(
        a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

/// The tables and indexes of the schema on page 1: their names, roots and statements.
struct SchemaEntry {
    bool isIndex = false;
    std::string name;
    std::int64_t root = 0;
    std::string sql;
};

/// The names that the table's key index pairs with rowids.
struct KeyIndex {
    /// In the index's order, once `sort` is called.
    std::vector<std::pair<std::string, std::int64_t>> entries;
    bool whole = false;

    void sort() {
        std::ranges::sort(entries);
        for (const auto& [name, rowid] : entries) byRowid_.emplace_back(rowid, &name);
        std::ranges::sort(byRowid_);
    }

    bool pairs(const FoundRow& row) const {
        return std::ranges::binary_search(entries, std::pair(row.name, row.rowid));
    }

    /// The name that the index gives a rowid, if it gives it just one.
    const std::string* nameOf(std::int64_t rowid) const {
        const auto first = std::ranges::lower_bound(byRowid_, rowid, {},
                                                    [](const auto& entry) { return entry.first; });
        if (first == byRowid_.end() || first->first != rowid) return nullptr;
        if (std::next(first) != byRowid_.end() && std::next(first)->first == rowid) return nullptr;
        return first->second;
    }

private:
    std::vector<std::pair<std::int64_t, const std::string*>> byRowid_;
};

/// One row for each name. Where several claim a name, the one that the key index pairs with it
/// wins, then one that the table's tree leads to, then one on a whole page, then one whose value
/// is where its type says; rows alike in all of these that disagree give nothing, for only
/// damage could have picked between them. A row that loses its name, and that the index names
/// otherwise, is kept under the index's name if no row has that.
SettingRows chosenRows(const std::vector<FoundRow>& found, const KeyIndex& index) {
    const auto standing = [&](const FoundRow& row) {
        return std::tuple(index.pairs(row), row.reached, row.onWholePage, row.holdsItsType);
    };
    std::vector<std::pair<decltype(standing(found.front())), const FoundRow*>> ranked;
    ranked.reserve(found.size());
    for (const FoundRow& row : found) ranked.emplace_back(standing(row), &row);
    // By name, and the strongest first.
    std::ranges::stable_sort(ranked, [](const auto& a, const auto& b) {
        if (a.second->name != b.second->name) return a.second->name < b.second->name;
        return a.first > b.first;
    });

    SettingRows chosen;
    std::vector<const FoundRow*> losers;
    for (auto first = ranked.begin(); first != ranked.end();) {
        const auto last = std::find_if(first, ranked.end(), [&](const auto& row) {
            return row.second->name != first->second->name;
        });
        const auto alike =
            std::find_if(first, last, [&](const auto& row) { return row.first != first->first; });
        const bool agree = std::all_of(first, alike, [&](const auto& row) {
            return row.second->value == first->second->value;
        });
        if (agree) chosen.emplace_hint(chosen.end(), first->second->name, first->second->value);
        for (auto loser = first + (agree ? 1 : 0); loser != last; ++loser)
            losers.push_back(loser->second);
        first = last;
    }
    const auto claimedByAny = [&](const std::string& name) {
        return std::ranges::binary_search(ranked, name, {},
                                          [](const auto& row) { return row.second->name; });
    };
    for (const FoundRow* row : losers) {
        const std::string* named = index.whole ? index.nameOf(row->rowid) : nullptr;
        if (named && *named != row->name && !claimedByAny(*named))
            chosen.emplace(*named, row->value);
    }
    return chosen;
}

/// A record of one of the table's leaves.
struct TableRecord {
    std::vector<StoredField> fields;
    std::int64_t rowid = 0;
    bool reached = false;
    bool onWholePage = false;
};

/// The records' rows, read by the columns that the schema names, or by the game's own if those
/// read more: the schema's statement is a claim like any other.
std::vector<FoundRow> rowsOf(const std::vector<TableRecord>& records,
                             const std::optional<Columns>& claimed) {
    const auto read = [&](const Columns& columns) {
        std::vector<FoundRow> rows;
        for (const TableRecord& record : records) {
            if (auto row = settingIn(record.fields, columns)) {
                row->rowid = record.rowid;
                row->reached = record.reached;
                row->onWholePage = record.onWholePage;
                rows.push_back(std::move(*row));
            }
        }
        return rows;
    };
    std::vector<FoundRow> rows = claimed ? read(*claimed) : std::vector<FoundRow>{};
    if (!claimed || rows.size() < records.size()) {
        std::vector<FoundRow> own = read(*columnsNamed(columnsMadeBy(createStoreTable)));
        if (own.size() > rows.size()) return own;
    }
    return rows;
}

/// The tables and indexes that the schema on page 1 names.
std::vector<SchemaEntry> schemaOf(PageReader& reader) {
    std::vector<SchemaEntry> schema;
    reader.walkTree(1, Tree::table, [&](StoredBytes bytes, const TreePage& tree) {
        return reader.readRecords(
            bytes, tree, [&](std::int64_t, const std::vector<StoredField>& fields) {
                const std::string kind = fields.empty() ? "" : readAsText(&fields[0]);
                if (fields.size() == 5 && (kind == "table" || kind == "index") &&
                    fields[3].kind == StoredField::Kind::integer) {
                    schema.push_back({kind == "index", readAsText(&fields[1]), fields[3].integer,
                                      readAsText(&fields[4])});
                }
            });
    });
    return schema;
}

/// Where a leaf of the table was found: down the table's tree, or among the pages that it does
/// not lead to.
enum class Found { byTheTree, astray };

/// A visitor of pages that adds the records of each leaf of the table to `records`, found as
/// `found` says.
auto recordsInto(PageReader& reader, std::vector<TableRecord>& records, Found found) {
    const bool reached = found == Found::byTheTree;
    return [&reader, &records, reached](StoredBytes bytes, const TreePage& tree) {
        if (tree.kind != tableLeaf) return true;
        return reader.readRecords(bytes, tree, [&](std::int64_t rowid, const auto& fields) {
            records.push_back({fields, rowid, reached, tree.whole});
        });
    };
}

/// The names and rowids of the key index whose tree has its root at `root`.
KeyIndex keyIndexAt(PageReader& reader, std::int64_t root) {
    KeyIndex index;
    index.whole = reader.walkTree(
        static_cast<std::uint64_t>(root), Tree::index,
        [&](StoredBytes bytes, const TreePage& tree) {
            return reader.readRecords(
                bytes, tree, [&](std::int64_t, const std::vector<StoredField>& fields) {
                    if (fields.size() != 2 || fields[0].kind != StoredField::Kind::text ||
                        fields[1].kind != StoredField::Kind::integer)
                        return;
                    index.entries.emplace_back(fields[0].bytes, fields[1].integer);
                });
        });
    return index;
}

/// Claims the pages of every tree that the schema names, so that none of them is taken for a lost
/// leaf of the table.
void claimEveryTree(PageReader& reader, const std::vector<SchemaEntry>& schema) {
    for (const SchemaEntry& entry : schema) {
        if (entry.root > 0) {
            reader.walkTree(static_cast<std::uint64_t>(entry.root),
                            entry.isIndex ? Tree::index : Tree::table,
                            [](auto&&...) { return true; });
        }
    }
}

/// Whether a whole tree's rows are those that the key index pairs with their rowids, or there is
/// no whole index to tell: a whole tree may yet be an old one that a damaged root leads to.
bool agreesWithIndex(const std::vector<FoundRow>& rows, const KeyIndex& index) {
    if (!index.whole) return true;
    std::vector<std::pair<std::string, std::int64_t>> reached;
    for (const FoundRow& row : rows) reached.emplace_back(row.name, row.rowid);
    std::ranges::sort(reached);
    return reached == index.entries;
}

/// `records` with those of the table's leaves that no tree leads to, which may hold rows that the
/// tree has lost, less any on pages that the freelist holds: those are old, whether the header or
/// a trunk found among the pages tells so.
std::vector<TableRecord> withLostLeaves(PageReader& reader, std::vector<TableRecord> records) {
    reader.claimFreelist();
    std::unordered_set<std::uint64_t> freed;
    std::vector<std::pair<std::uint64_t, std::size_t>> strayPages;  // Each with its first record.
    reader.readTheRest([&](std::uint64_t number, StoredBytes bytes) {
        if (reader.looksLikeTrunk(bytes)) {
            for (const std::uint64_t leaf : reader.freedBy(bytes)) freed.insert(leaf);
            return;
        }
        const auto tree = treePage(bytes, PageReader::treeHeaderAt(number), Tree::table);
        if (!tree || tree->kind != tableLeaf) return;
        reader.claimIfUnvisited(number);
        strayPages.emplace_back(number, records.size());
        recordsInto(reader, records, Found::astray)(bytes, *tree);
    });
    std::vector<TableRecord> current;
    for (std::size_t record = 0, stray = 0; record < records.size(); ++record) {
        while (stray < strayPages.size() && strayPages[stray].second <= record) ++stray;
        const bool isOld = stray > 0 && freed.contains(strayPages[stray - 1].first);
        if (!isOld) current.push_back(std::move(records[record]));
    }
    return current;
}

}  // namespace

SettingRows readSettingsPages(StoreSource& source) {
    StoreFile file(source);
    const auto layout = layoutOf(file);
    if (!layout) return {};
    PageReader reader(file, *layout);

    const std::vector<SchemaEntry> schema = schemaOf(reader);
    const auto named = [&](Tree family, std::string_view name) {
        return std::ranges::find_if(schema, [&](const SchemaEntry& entry) {
            return entry.isIndex == (family == Tree::index) && sameName(entry.name, name);
        });
    };
    const auto ours = named(Tree::table, storeTable);
    std::vector<TableRecord> records;
    const bool treeWhole = ours != schema.end() && ours->root > 0 &&
                           reader.walkTree(static_cast<std::uint64_t>(ours->root), Tree::table,
                                           recordsInto(reader, records, Found::byTheTree));
    KeyIndex index;
    if (const auto keys = named(Tree::index, storeKeyIndex);
        keys != schema.end() && keys->root > 0) {
        index = keyIndexAt(reader, keys->root);
    }
    claimEveryTree(reader, schema);

    const std::optional<Columns> claimed =
        ours != schema.end() ? columnsNamed(columnsMadeBy(ours->sql)) : std::nullopt;
    if (ours != schema.end() && !claimed && records.empty()) return {};  // Not the game's table.
    index.sort();
    if (treeWhole) {
        const std::vector<FoundRow> rows = rowsOf(records, claimed);
        if (agreesWithIndex(rows, index)) return chosenRows(rows, index);
    }
    return chosenRows(rowsOf(withLostLeaves(reader, std::move(records)), claimed), index);
}

SettingRows readSettingsPages(const Path& file) {
    FileSource source(file);
    return readSettingsPages(source);
}

}  // namespace gullywump
