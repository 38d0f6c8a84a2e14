#include "saves/beside_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <random>

namespace gullywump {
namespace {

constexpr std::array sqliteSuffixes = {"-journal", "-wal", "-shm"};

/// What an identity takes, and more.
constexpr std::size_t mostRecordBytes = 256;

Path folderOf(const Path& file) { return file.has_parent_path() ? file.parent_path() : Path("."); }

/// SQLite names the files beside a store after the file that its name leads to.
Path realPathOf(const Path& store) {
    std::error_code error;
    Path real = weakly_canonical(store, error);
    return error ? store : real;
}

Path journalOf(const Path& file) { return Path(file) += "-journal"; }

/// A repair's draft is "NAME.fresh-" and eight hex digits.
constexpr std::string_view draftMark = ".fresh-";

/// Whether the file is a repair's draft of the store, or one that SQLite opened beside a draft:
/// older versions drafted under "NAME.fresh" alone. Not a file of the player's that begins alike.
bool isDraftOfStore(std::string_view file, std::string_view store) {
    for (const std::string_view beside : sqliteSuffixes) {
        if (file.ends_with(beside)) {
            file.remove_suffix(beside.size());
            break;
        }
    }
    return isDraftOf(file, store, draftMark) ||
           (file.starts_with(store) && file.substr(store.size()) == ".fresh");
}

bool isLeftOver(const std::filesystem::directory_entry& entry) {
    std::error_code error;
    if (!is_regular_file(entry.symlink_status(error))) return false;
    const auto written = entry.last_write_time(error);
    return !error && std::filesystem::file_time_type::clock::now() - written > draftsLiveAtMost;
}

}  // namespace

bool isNoPlainFile(const Path& file) {
    using std::filesystem::file_type;
    std::error_code error;
    const file_type name = symlink_status(file, error).type();
    if (name == file_type::not_found || name == file_type::none) return false;
    return status(file, error).type() != file_type::regular;
}

bool clearNamesBeside(const Path& store, std::ostream& console) {
    const Path real = realPathOf(store);
    std::vector<Path> names;
    for (const char* suffix : sqliteSuffixes) names.push_back(Path(real) += suffix);
    const std::string superJournal = real.filename().string() + "-mj";
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folderOf(real), error)) {
        if (entry.path().filename().string().starts_with(superJournal))
            names.push_back(entry.path());
    }
    bool isClear = true;
    for (const Path& name : names) {
        if (isNoPlainFile(name) && !setAside(name, "it is not a regular file", console))
            isClear = false;
    }
    return isClear;
}

std::optional<std::string> identityOf(const Path& file) {
    struct statx about {};
    if (statx(AT_FDCWD, file.c_str(), 0, STATX_INO | STATX_BTIME, &about) != 0) return std::nullopt;
    // The inode alone could be a deleted file's, given again to one made since.
    std::string identity = "inode " + std::to_string(about.stx_ino);
    if (about.stx_mask & STATX_BTIME) {
        identity += " born " + std::to_string(about.stx_btime.tv_sec) + "." +
                    std::to_string(about.stx_btime.tv_nsec);
    }
    return identity;
}

void claimJournal(const Path& store, std::ostream& console) {
    const Path real = realPathOf(store);
    const Path journal = journalOf(real);
    const Path owner = Path(real) += ".journal-owner";
    const std::optional<std::string> identity = identityOf(real);
    const OwnFile record = readOwnFile(owner, mostRecordBytes, console);
    if (identity && record.content == *identity + "\n") return;

    // A journal without a record is an older version's, and SQLite's own rule applies to it.
    std::error_code error;
    if (record.content && file_size(journal, error) > 0 && !error) {
        setAside(journal,
                 "it was left for a store that another has since replaced, and would undo what "
                 "that one holds",
                 console);
    }
    // The record is on disk before SQLite can make a journal, so that after a kill or a power cut
    // every journal left has the record of its own store beside it. If it cannot be written, none
    // is better than a stale one, which would take this store's own journal for a stranger.
    if (!identity || !replaceFile(owner, *identity + "\n")) remove(owner, error);
}

std::optional<Path> makeDraft(const Path& store) {
    std::random_device entropy;
    std::error_code error;
    for (int attempt = 0; attempt < 8; ++attempt) {
        const Path draft = draftName(store, draftMark, entropy());
        const bool isTaken = std::ranges::any_of(sqliteSuffixes, [&](const char* beside) {
            return exists(symlink_status(Path(draft) += beside, error));
        });
        if (isTaken) continue;
        const int made = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (made >= 0) {
            ::close(made);
            return draft;
        }
        if (errno != EEXIST) return std::nullopt;
    }
    return std::nullopt;
}

void removeDraft(const Path& draft) {
    std::error_code ignored;
    remove(draft, ignored);
    remove(journalOf(draft), ignored);
}

void removeLeftoverDrafts(const Path& store) {
    const std::string name = store.filename().string();
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folderOf(store), error)) {
        if (isDraftOfStore(entry.path().filename().string(), name) && isLeftOver(entry))
            remove(entry.path(), error);
    }
}

}  // namespace gullywump
