#include "engine/core/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <ostream>
#include <random>
#include <utility>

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

/// A folder that has gone since the game began is made again. If it cannot be, opening the file
/// in it fails and says so.
void makeFolderOf(const Path& file) {
    if (!file.has_parent_path()) return;
    std::error_code ignored;
    create_directories(file.parent_path(), ignored);
}

/// A fresh file beside the given one, under a name that no other writer uses: a draft that a
/// killed copy of the game left behind may also be another copy's live one, so none is touched.
std::pair<Path, Descriptor> openDraft(const Path& file) {
    std::random_device entropy;
    for (int attempt = 0; attempt < 8; ++attempt) {
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, ".new-%08x", entropy());
        Path draft = Path(file) += suffix;
        Descriptor stream(::open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        if (stream.isOpen() || errno != EEXIST) return {std::move(draft), std::move(stream)};
    }
    return {Path(), Descriptor(-1)};
}

/// Until its folder is on disk, a power cut may undo a rename. A folder that may not be opened
/// for reading, or a file system that cannot sync one, leaves the rename to the system.
bool syncFolderOf(const Path& file) {
    const Path folder = file.has_parent_path() ? file.parent_path() : Path(".");
    const Descriptor listing(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!listing.isOpen()) return true;
    return fsync(listing.get()) == 0 || errno == EINVAL;
}

}  // namespace

std::optional<std::string> readFile(const Path& file) {
    std::error_code error;
    const auto size = file_size(file, error);
    if (error) return std::nullopt;
    std::string content(size, '\0');
    if (!std::ifstream(file, std::ios::binary).read(content.data(), std::ssize(content))) {
        return std::nullopt;
    }
    return content;
}

bool replaceFile(const Path& file, std::string_view content) {
    if (!isRegularOrMissing(typeOf(file))) return false;  // Renaming over it would delete it.

    makeFolderOf(file);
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

bool appendToFile(const Path& file, std::string_view content) {
    makeFolderOf(file);
    Descriptor stream = openRegular(file, O_WRONLY | O_APPEND | O_CREAT);
    return stream.isRegular() && stream.writeAll(content) && stream.close();
}

bool setAside(const Path& file, const std::string& damage, std::ostream& console) {
    std::error_code error;
    Path refuge = Path(file) += ".damaged";
    for (int n = 2; exists(symlink_status(refuge, error)); ++n)
        refuge = Path(file) += ".damaged" + std::to_string(n);
    // Only the name moves, so whatever the file is, it is kept whole and nothing opens it.
    rename(file, refuge, error);
    if (error) return false;

    console << "gullywump: " << file.string() << " is damaged (" << damage << "); it is kept as "
            << refuge.filename().string() << " and the game starts afresh\n";
    return true;
}

bool replaceKeepingAside(const Path& file, const Path& replacement, const std::string& damage,
                         std::ostream& console) {
    std::error_code error;
    Path refuge = Path(file) += ".damaged";
    for (int n = 2; exists(symlink_status(refuge, error)); ++n)
        refuge = Path(file) += ".damaged" + std::to_string(n);
    // A second name, or a copy where the disk has no second names, before the first one goes.
    if (::link(file.c_str(), refuge.c_str()) != 0 && !copy_file(file, refuge, error)) return false;
    if (std::rename(replacement.c_str(), file.c_str()) != 0) {
        remove(refuge, error);
        return false;
    }
    // The renames are durable only once the folder is.
    if (const Descriptor folder(
            ::open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        folder.isOpen())
        fsync(folder.get());

    console << "gullywump: " << file.string() << " is damaged (" << damage << "); it is kept as "
            << refuge.filename().string() << ", and what could be read of it is in a fresh one\n";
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
    std::string content(mostBytes + 1, '\0');
    std::size_t size = 0;
    while (size < content.size()) {
        const ssize_t got = ::read(stream.get(), content.data() + size, content.size() - size);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return unreadable(errno);
        if (got == 0) break;
        size += static_cast<std::size_t>(got);
    }
    content.resize(size);
    if (content.size() <= mostBytes) return {.content = std::move(content)};

    stream.close();
    if (setAside(file, "it is larger than the game ever writes", console)) return {};
    return {.isUnreadable = true};
}

}  // namespace gullywump
