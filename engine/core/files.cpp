#include "engine/core/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <ostream>
#include <utility>

namespace gullywump {
namespace {

/// Owns a file descriptor.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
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

file_type typeOf(const Path& file) {
    std::error_code error;
    return status(file, error).type();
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

    std::error_code error;
    const Path draft = Path(file) += ".new";
    if (is_regular_file(symlink_status(draft, error))) remove(draft, error);  // An old try's.
    // A fresh draft, so that nothing else is ever opened under its name.
    Descriptor stream(::open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (!stream.isOpen()) return false;
    const bool written = stream.writeAll(content) && fsync(stream.get()) == 0;
    if (stream.close() && written && std::rename(draft.c_str(), file.c_str()) == 0) return true;
    remove(draft, error);
    return false;
}

bool appendToFile(const Path& file, std::string_view content) {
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

std::optional<std::string> readOwnFile(const Path& file, std::size_t mostBytes,
                                       std::ostream& console) {
    const file_type type = typeOf(file);
    if (type == file_type::not_found || type == file_type::none) return std::nullopt;
    if (type != file_type::regular) {
        setAside(file, "it is not a regular file", console);
        return std::nullopt;
    }
    Descriptor stream = openRegular(file, O_RDONLY);
    if (!stream.isRegular()) return std::nullopt;

    // One byte more than is allowed tells a file that is too large, however large it is.
    std::string content(mostBytes + 1, '\0');
    std::size_t size = 0;
    while (size < content.size()) {
        const ssize_t got = ::read(stream.get(), content.data() + size, content.size() - size);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return std::nullopt;
        if (got == 0) break;
        size += static_cast<std::size_t>(got);
    }
    content.resize(size);
    if (content.size() <= mostBytes) return content;

    stream.close();
    setAside(file, "it is larger than the game ever writes", console);
    return std::nullopt;
}

}  // namespace gullywump
