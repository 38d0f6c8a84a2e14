#include "engine/core/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <ostream>
#include <random>
#include <thread>
#include <utility>
#include <vector>

namespace gullywump {
namespace {

/// Owns a file descriptor.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
    Descriptor(Descriptor&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() {
        if (descriptor_ >= 0) ::close(descriptor_);
    }

    int get() const { return descriptor_; }
    bool isOpen() const { return descriptor_ >= 0; }

    /// Only a regular file is read or written: a pipe or a device might never answer.
    bool isRegular() const {
        struct stat status {};
        return isOpen() && fstat(descriptor_, &status) == 0 && S_ISREG(status.st_mode);
    }

    bool writeAll(std::string_view content) const {
        while (!content.empty()) {
            const ssize_t written = ::write(descriptor_, content.data(), content.size());
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) return false;
            content.remove_prefix(static_cast<std::size_t>(written));
        }
        return true;
    }

    /// Up to `most` bytes, to the end of the file. The size that the file tells is no bound, as
    /// the kernel's own files, those of `/proc` and of control groups, tell 0. False, with
    /// `errno`, if a read fails.
    bool readUpTo(std::size_t most, std::string& content) const {
        struct stat status {};
        const std::size_t told =
            fstat(descriptor_, &status) == 0 ? static_cast<std::size_t>(status.st_size) : 0;
        content.resize(std::min(most, std::max<std::size_t>(told + 1, 4096)));
        std::size_t size = 0;
        while (size < most) {
            if (size == content.size()) content.resize(std::min(most, 2 * content.size()));
            const ssize_t got = ::read(descriptor_, content.data() + size, content.size() - size);
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) return false;
            if (got == 0) break;
            size += static_cast<std::size_t>(got);
        }
        content.resize(size);
        return true;
    }

    bool truncate(off_t size) const {
        while (ftruncate(descriptor_, size) != 0) {
            if (errno != EINTR) return false;
        }
        return true;
    }

    /// Waits a little for another copy of the game that holds the lock, never for ever, as a
    /// program that is not the game might hold it: false if it is still held. A file system that
    /// keeps no locks, as some network folders, is written without.
    bool waitForLock() const {
        for (int turn = 0; turn < 100; ++turn) {
            if (flock(descriptor_, LOCK_EX | LOCK_NB) == 0) return true;
            if (errno != EWOULDBLOCK && errno != EINTR) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    bool close() { return ::close(std::exchange(descriptor_, -1)) == 0; }

private:
    int descriptor_;
};

using std::filesystem::file_type;

/// What lies under the name, and where a link leads to nothing, a link: it is no missing file,
/// and a file made through it would lie elsewhere.
file_type typeOf(const Path& file) {
    std::error_code error;
    const file_type type = status(file, error).type();
    if (type != file_type::not_found) return type;
    return is_symlink(symlink_status(file, error)) ? file_type::symlink : type;
}

bool isRegularOrMissing(file_type type) {
    return type == file_type::regular || type == file_type::not_found;
}

/// Opening a pipe or a device may block or have effects of its own, so only what is a regular
/// file by its name is opened, and without waiting in case it has changed since.
Descriptor openRegular(const Path& file, int flags) {
    if (!isRegularOrMissing(typeOf(file))) return Descriptor(-1);
    return Descriptor(::open(file.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0666));
}

/// Until its folder is on disk, a power cut may undo a name made, renamed or removed in it. A
/// folder that may not be opened for reading, or a file system that cannot sync one, leaves the
/// name to the system.
bool syncFolderOf(const Path& file) {
    const Path folder = file.has_parent_path() ? file.parent_path() : Path(".");
    const Descriptor listing(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!listing.isOpen()) return true;
    return fsync(listing.get()) == 0 || errno == EINVAL;
}

/// A folder that has gone since the game began is made again, each one made kept on disk by the
/// folder that holds it. If it cannot be, opening the file in it fails and says so.
void makeFolderOf(const Path& file) {
    std::vector<Path> missing;
    for (Path folder = file.parent_path();
         !folder.empty() && typeOf(folder) == file_type::not_found; folder = folder.parent_path()) {
        missing.push_back(folder);
        if (folder == folder.parent_path()) break;
    }
    for (auto folder = missing.rbegin(); folder != missing.rend(); ++folder) {
        if (::mkdir(folder->c_str(), 0777) != 0 && errno != EEXIST) return;
        syncFolderOf(*folder);
    }
}

/// Whether the file still has the name that it was opened by: another copy of the game may have
/// set it aside meanwhile.
bool isStillNamed(const Descriptor& stream, const Path& file) {
    struct stat opened {};
    struct stat named {};
    return fstat(stream.get(), &opened) == 0 && ::stat(file.c_str(), &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

/// A draft of a side file is "NAME.new-" and eight hex digits.
constexpr std::string_view draftMark = ".new-";
constexpr int draftDigits = 8;

/// Removes the file's drafts that runs which have ended left behind.
void removeLeftDrafts(const Path& file) {
    const Path folder = file.has_parent_path() ? file.parent_path() : Path(".");
    const std::string name = file.filename();
    const auto now = std::filesystem::file_time_type::clock::now();
    std::error_code error;
    for (auto entry = std::filesystem::directory_iterator(folder, error);
         !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        if (!isDraftOf(entry->path().filename().native(), name, draftMark)) continue;
        std::error_code trouble;
        if (entry->symlink_status(trouble).type() != file_type::regular) continue;
        const auto written = entry->last_write_time(trouble);
        if (!trouble && now - written > draftsLiveAtMost) remove(entry->path(), trouble);
    }
}

/// A fresh file beside the given one, under a name that no other writer uses.
std::pair<Path, Descriptor> openDraft(const Path& file) {
    std::random_device entropy;
    for (int attempt = 0; attempt < 8; ++attempt) {
        Path draft = draftName(file, draftMark, entropy());
        Descriptor stream(::open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        if (stream.isOpen() || errno != EEXIST) return {std::move(draft), std::move(stream)};
    }
    return {Path(), Descriptor(-1)};
}

/// Keeps a damaged file under the first free name of "NAME.damaged", "NAME.damaged2" and so on,
/// by `keep(refuge)`, which fails with EEXIST where another has taken that name meanwhile. The
/// name that it is kept under, or nothing.
template <class Keep>
std::optional<Path> keepAsRefuge(const Path& file, const Keep& keep) {
    std::error_code error;
    for (int n = 1; n < 1 << 16; ++n) {
        Path refuge = Path(file) += n == 1 ? ".damaged" : ".damaged" + std::to_string(n);
        if (exists(symlink_status(refuge, error))) continue;
        if (keep(refuge)) return refuge;
        if (errno != EEXIST) return std::nullopt;
    }
    return std::nullopt;
}

/// A synced copy of the file under a name that is not yet taken; none is left half made. False,
/// with `errno`, if it cannot be.
bool copyWhole(const Path& file, const Path& copy) {
    const Descriptor from = openRegular(file, O_RDONLY);
    if (!from.isRegular()) return false;
    const Descriptor to(::open(copy.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (!to.isOpen()) return false;
    // A piece at a time, as a damaged store may be of any size.
    std::string piece(std::size_t{1} << 20, '\0');
    for (;;) {
        const ssize_t got = ::read(from.get(), piece.data(), piece.size());
        if (got < 0 && errno == EINTR) continue;
        if (got == 0 && fsync(to.get()) == 0) return true;
        if (got <= 0 ||
            !to.writeAll(std::string_view(piece).substr(0, static_cast<std::size_t>(got))))
            break;
    }
    const int error = errno;
    ::unlink(copy.c_str());
    errno = error;
    return false;
}

}  // namespace

Path draftName(const Path& file, std::string_view mark, std::uint32_t random) {
    char digits[draftDigits + 1];
    std::snprintf(digits, sizeof digits, "%0*x", draftDigits, random);
    return (Path(file) += std::string(mark)) += digits;
}

bool isDraftOf(std::string_view file, std::string_view name, std::string_view mark) {
    if (!file.starts_with(name)) return false;
    file.remove_prefix(name.size());
    if (!file.starts_with(mark)) return false;
    file.remove_prefix(mark.size());
    return file.size() == draftDigits && file.find_first_not_of("0123456789abcdef") == file.npos;
}

std::optional<std::string> readFile(const Path& file) {
    const Descriptor stream = openRegular(file, O_RDONLY);
    std::string content;
    if (!stream.isRegular() || !stream.readUpTo(content.max_size(), content)) return std::nullopt;
    return content;
}

bool replaceFile(const Path& file, std::string_view content) {
    if (!isRegularOrMissing(typeOf(file))) return false;  // Renaming over it would delete it.

    makeFolderOf(file);
    removeLeftDrafts(file);
    auto [draft, stream] = openDraft(file);
    if (!stream.isOpen()) return false;
    const bool written = stream.writeAll(content) && fsync(stream.get()) == 0;
    if (stream.close() && written && std::rename(draft.c_str(), file.c_str()) == 0) {
        return syncFolderOf(file);
    }
    std::error_code ignored;
    remove(draft, ignored);
    return false;
}

bool updateFile(const Path& file, std::size_t mostBytes,
                const std::function<std::string(const std::optional<std::string>&)>& update) {
    if (!isRegularOrMissing(typeOf(file))) return false;
    makeFolderOf(file);
    // The lock is held on the file that the name leads to until another is renamed over it, so a
    // copy of the game that waited for it finds the name moved on, and reads the new one.
    for (int attempt = 0; attempt < 8; ++attempt) {
        const Descriptor held = openRegular(file, O_RDWR | O_CREAT);
        if (!held.isRegular() || !held.waitForLock()) return false;
        if (!isStillNamed(held, file)) continue;
        // One that cannot be read is left as it is, as written anew it would lose what it holds.
        std::string content;
        if (!held.readUpTo(mostBytes + 1, content)) return false;
        const bool isOwn = content.size() <= mostBytes;
        return replaceFile(file, update(isOwn ? std::optional(std::move(content)) : std::nullopt));
    }
    return false;
}

bool appendToFile(const Path& file, std::string_view content) {
    makeFolderOf(file);
    // Each copy of the game appends under the lock, so the end that a failed append is cut back
    // to is where it began, and no other copy's.
    for (int attempt = 0; attempt < 8; ++attempt) {
        const Descriptor stream = openRegular(file, O_WRONLY | O_APPEND | O_CREAT);
        if (!stream.isRegular() || !stream.waitForLock()) return false;
        if (!isStillNamed(stream, file)) continue;
        struct stat status {};
        if (fstat(stream.get(), &status) != 0) return false;
        // An empty file may be one just made, whose name is on disk only once its folder is.
        if (stream.writeAll(content) && fsync(stream.get()) == 0 &&
            (status.st_size > 0 || syncFolderOf(file))) {
            // On disk now, whatever closing says, so that it is never written twice.
            return true;
        }
        // Whatever part reached the file is cut away, so that the whole goes with the next try.
        if (stream.truncate(status.st_size)) fsync(stream.get());
        return false;
    }
    return false;
}

bool setAside(const Path& file, const std::string& damage, std::ostream& console) {
    // Only the name moves, so whatever the file is, it is kept whole and nothing opens it; and it
    // never moves over another copy's refuge.
    const auto refuge = keepAsRefuge(file, [&](const Path& name) {
        if (renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, name.c_str(), RENAME_NOREPLACE) == 0) {
            return true;
        }
        const bool cannotRefuse = errno == EINVAL || errno == ENOSYS;
        return cannotRefuse && std::rename(file.c_str(), name.c_str()) == 0;
    });
    if (!refuge) return false;
    // Should a power cut undo the rename, the file is only set aside again.
    syncFolderOf(file);

    console << "gullywump: " << file.string() << " is damaged (" << damage << "); it is kept as "
            << refuge->filename().string() << ", and the game begins a fresh one\n";
    return true;
}

bool replaceKeepingAside(const Path& file, const Path& replacement, const std::string& damage,
                         std::ostream& console) {
    // A second name, or a synced copy where the disk has no second names, is on disk before the
    // first name leads elsewhere.
    const auto refuge = keepAsRefuge(file, [&](const Path& name) {
        if (::link(file.c_str(), name.c_str()) == 0) return true;
        return errno != EEXIST && copyWhole(file, name);
    });
    std::error_code error;
    if (!refuge) return false;
    if (!syncFolderOf(file) || std::rename(replacement.c_str(), file.c_str()) != 0) {
        remove(*refuge, error);
        return false;
    }
    if (!syncFolderOf(file)) return false;

    console << "gullywump: " << file.string() << " is damaged (" << damage << "); it is kept as "
            << refuge->filename().string() << ", and what could be read of it is in a fresh one\n";
    return true;
}

std::optional<std::string> whyFolderRefuses(const Path& folder) {
    switch (typeOf(folder)) {
        case file_type::directory: break;
        case file_type::not_found: {
            // Whatever stops it being made is the reason.
            Path above = folder.parent_path();
            while (!above.empty() && typeOf(above) == file_type::not_found &&
                   above != above.parent_path())
                above = above.parent_path();
            if (above.empty() || typeOf(above) == file_type::not_found) return "it does not exist";
            if (typeOf(above) != file_type::directory) return "a part of its path is a file";
            if (::access(above.c_str(), W_OK | X_OK) != 0) return "it cannot be made";
            return "it does not exist";
        }
        case file_type::regular: return "it is a file";
        case file_type::none: return "permission is denied on the way to it";
        default: return "it is no folder";
    }
    if (::access(folder.c_str(), W_OK | X_OK) == 0) return std::nullopt;
    switch (errno) {
        case EACCES: return "permission is denied";
        case EROFS: return "its disk may only be read";
        default: return std::strerror(errno);
    }
}

bool setAsideUnlessOwn(const Path& file, std::size_t mostBytes, std::ostream& console) {
    const file_type type = typeOf(file);
    if (type == file_type::not_found) return true;
    if (type != file_type::regular) return setAside(file, "it is not a regular file", console);
    std::error_code error;
    if (file_size(file, error) <= mostBytes || error) return true;
    return setAside(file, "it is larger than the game ever writes", console);
}

OwnFile readOwnFile(const Path& file, std::size_t mostBytes, std::ostream& console) {
    // Something that could not be set aside is not the game's to write over.
    if (!setAsideUnlessOwn(file, mostBytes, console)) return {.isUnreadable = true};
    if (typeOf(file) != file_type::regular) return {};

    const auto unreadable = [&](int error) {
        console << "gullywump: cannot read " << file.string() << " (" << std::strerror(error)
                << "); it is left as it is\n";
        return OwnFile{.isUnreadable = true};
    };
    Descriptor stream(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!stream.isOpen()) return errno == ENOENT ? OwnFile{} : unreadable(errno);
    if (!stream.isRegular()) return {};  // Changed since it was looked at.

    // One byte more than is allowed tells a file that has grown too large meanwhile.
    std::string content;
    if (!stream.readUpTo(mostBytes + 1, content)) return unreadable(errno);
    if (content.size() <= mostBytes) return {.content = std::move(content)};

    stream.close();
    if (setAside(file, "it is larger than the game ever writes", console)) return {};
    return {.isUnreadable = true};
}

}  // namespace gullywump
