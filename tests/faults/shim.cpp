// A layer beneath the saves' file calls, preloaded into the fault driver. It counts every call on
// a path in one folder and, at one of them, fails it, ends the process or cuts the power.
//
//   FAULT_FOLDER  the folder watched, absolute and canonical; without it nothing is watched
//   FAULT_LOG     hears a line a call: "NUMBER NAME PATH"
//   FAULT_NO_LINKS  if set, no hard link can be made, as on a disk that has none
//   FAULT_CALL    the number of the call (from 1) at which FAULT_MODE strikes
//   FAULT_MODE    eio, enospc, short (a read or write takes half), exit-before, exit-after,
//   cut-before or
//                 cut-after; eio-onward, which fails that call and every later one, as a disk that
//                 has gone does; or cut-at-end, which cuts the power once the process has done
//
// The power model: a file's content is on disk once the file is synced, a name in the folder (one
// made, renamed or deleted) once the folder is. At a cut the folder is made to hold just that,
// and the process ends. Only the folder's own entries are modelled, not folders within it.

#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string>

#include "tests/faults/scenes.h"

namespace {

using gullywump::endedByFault;

template <typename Function>
Function* next(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}
// The call beneath this one, looked up once.
#define NEXT(name) static auto* const real = next<decltype(name)>(#name)

/// The layer's own calls go beneath it.
int openBeneath(const char* path, int flags) {
    static auto* const real = next<int(const char*, int, ...)>("open");
    return real(path, flags, 0644);
}
int closeBeneath(int fd) {
    static auto* const real = next<int(int)>("close");
    return real(fd);
}

/// What a call does beneath its wrapper.
struct Strike {
    int error = 0;  ///< Fail with this, without making the call.
    bool isShort = false;
    bool endsAfter = false;
    bool cutsAfter = false;
};

/// What has reached the disk, by the model, and what the process did to the folder.
class Disk {
public:
    Disk() {
        const char* folder = std::getenv("FAULT_FOLDER");
        if (folder == nullptr) return;
        folder_ = folder;
        if (const char* log = std::getenv("FAULT_LOG"))
            log_ = openBeneath(log, O_WRONLY | O_CREAT | O_APPEND);
        if (const char* call = std::getenv("FAULT_CALL")) strikeAt_ = std::atol(call);
        if (const char* mode = std::getenv("FAULT_MODE")) mode_ = mode;
        refusesLinks_ = std::getenv("FAULT_NO_LINKS") != nullptr;
        // What was there before the process began is on disk.
        syncFolder();
        for (const auto& [name, file] : syncedNames_) syncedContent_[file] = contentOf(name);
    }

    bool watches(const std::string& path) const {
        return !folder_.empty() && (path == folder_ || path.starts_with(folder_ + '/'));
    }
    bool watches(int fd) const { return paths_.contains(fd); }
    const std::string& pathOf(int fd) const { return paths_.at(fd); }
    bool isFolder(int fd) const { return paths_.at(fd) == folder_; }
    bool cutsAtEnd() const { return mode_ == "cut-at-end"; }
    bool refusesLinks() const { return refusesLinks_; }

    /// Counts the call, and ends the process here if it is struck before.
    Strike count(const char* name, const std::string& path) {
        ++calls_;
        if (log_ >= 0) dprintf(log_, "%ld %s %s\n", calls_, name, path.c_str());
        if (mode_ == "eio-onward" && strikeAt_ > 0 && calls_ >= strikeAt_) return {.error = EIO};
        if (calls_ != strikeAt_) return {};
        if (mode_ == "eio") return {.error = EIO};
        if (mode_ == "enospc") return {.error = ENOSPC};
        if (mode_ == "short") return {.isShort = true};
        if (mode_ == "exit-before") _exit(endedByFault);
        if (mode_ == "cut-before") cutPower();
        return {.endsAfter = mode_ == "exit-after", .cutsAfter = mode_ == "cut-after"};
    }

    void opened(int fd, const std::string& path, bool isNew) {
        paths_[fd] = path;
        if (isNew) identities_[inodeOf(fd)] = ++lastFile_;  // Whatever had its inode before.
    }
    void closed(int fd) { paths_.erase(fd); }

    void synced(int fd) {
        if (isFolder(fd)) return syncFolder();
        // Through its own descriptor, as it may be open for writing only or have lost its name.
        syncedContent_[identityOf(inodeOf(fd))] = contentOf("/proc/self/fd/" + std::to_string(fd));
    }

    /// What is on disk now goes, and what was synced comes back.
    [[noreturn]] void cutPower() {
        for (const auto& [name, file] : listing()) next<int(const char*)>("unlink")(name.c_str());
        for (const auto& [name, file] : syncedNames_) {
            NEXT(write);
            const std::string& content = syncedContent_[file];  // Never synced, it is empty.
            const int fd = openBeneath(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC);
            for (std::size_t done = 0; fd >= 0 && done < content.size();) {
                const ssize_t wrote = real(fd, content.data() + done, content.size() - done);
                if (wrote <= 0) break;
                done += static_cast<std::size_t>(wrote);
            }
            closeBeneath(fd);
        }
        _exit(endedByFault);
    }

    std::mutex lock;

private:
    using Inode = std::pair<dev_t, ino_t>;

    static Inode inodeOf(int fd) {
        struct stat status {};
        fstat(fd, &status);
        return {status.st_dev, status.st_ino};
    }

    int identityOf(Inode inode) {
        auto [known, isNew] = identities_.try_emplace(inode, lastFile_ + 1);
        if (isNew) ++lastFile_;
        return known->second;
    }

    /// The regular files in the folder, by path, each with its identity.
    std::map<std::string, int> listing() {
        std::map<std::string, int> files;
        DIR* folder = opendir(folder_.c_str());
        if (folder == nullptr) return files;
        while (const dirent* entry = readdir(folder)) {
            const std::string path = folder_ + '/' + entry->d_name;
            struct stat status {};
            if (lstat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) continue;
            files[path] = identityOf({status.st_dev, status.st_ino});
        }
        closedir(folder);
        return files;
    }

    void syncFolder() { syncedNames_ = listing(); }

    static std::string contentOf(const std::string& path) {
        NEXT(read);
        std::string content;
        const int fd = openBeneath(path.c_str(), O_RDONLY);
        char buffer[1 << 16];
        for (ssize_t got; fd >= 0 && (got = real(fd, buffer, sizeof buffer)) > 0;)
            content.append(buffer, static_cast<std::size_t>(got));
        closeBeneath(fd);
        return content;
    }

    std::string folder_;
    std::string mode_;
    int log_ = -1;
    long calls_ = 0;
    long strikeAt_ = 0;
    bool refusesLinks_ = false;
    /// The watched files that are open, by descriptor.
    std::map<int, std::string> paths_;
    /// A file is known by an identity of its own, for an inode of a deleted file comes back.
    std::map<Inode, int> identities_;
    int lastFile_ = 0;
    std::map<std::string, int> syncedNames_;
    std::map<int, std::string> syncedContent_;
};

/// Never destroyed, for calls come until the process has gone.
Disk& disk() {
    static Disk& theDisk = *new Disk;
    return theDisk;
}

__attribute__((destructor)) void cutAtEnd() {
    if (disk().cutsAtEnd()) disk().cutPower();
}

std::string absolute(const char* path) {
    if (path == nullptr || path[0] == '/') return path == nullptr ? "" : path;
    char here[4096];
    return std::string(getcwd(here, sizeof here) ? here : "") + '/' + path;
}

/// The path that a call given a folder's descriptor means, if it is watched.
std::string absoluteAt(int folder, const char* path) {
    if (folder == AT_FDCWD || (path != nullptr && path[0] == '/')) return absolute(path);
    std::lock_guard hold(disk().lock);
    return disk().watches(folder) ? disk().pathOf(folder) + '/' + path : "";
}

/// Makes a call on a path, unless it is struck; ends the process afterwards if it is struck so.
template <typename Call>
auto onPath(const char* name, const std::string& path, Call call) -> decltype(call()) {
    Strike strike;
    {
        std::lock_guard hold(disk().lock);
        if (disk().watches(path)) strike = disk().count(name, path);
    }
    if (strike.error != 0) {
        errno = strike.error;
        return -1;
    }
    const auto result = call();
    if (strike.endsAfter) _exit(endedByFault);
    if (strike.cutsAfter) disk().cutPower();
    return result;
}

/// The same for a call on a descriptor. `after` hears the result before the process may end.
template <typename Call, typename After>
auto onFile(const char* name, int fd, Call call, After after) -> decltype(call(false)) {
    Strike strike;
    {
        std::lock_guard hold(disk().lock);
        if (!disk().watches(fd)) return call(false);
        strike = disk().count(name, disk().pathOf(fd));
    }
    if (strike.error != 0) {
        errno = strike.error;
        return -1;
    }
    const auto result = call(strike.isShort);
    {
        std::lock_guard hold(disk().lock);
        after(result);
    }
    if (strike.endsAfter) _exit(endedByFault);
    if (strike.cutsAfter) disk().cutPower();
    return result;
}

auto nothingAfter = [](auto) {};

int openWatched(const char* name, const std::string& path, int flags, auto open) {
    const bool isNew = (flags & O_CREAT) != 0 && access(path.c_str(), F_OK) != 0;
    const int fd = onPath(name, path, open);
    if (fd >= 0 && !path.empty()) {
        std::lock_guard hold(disk().lock);
        if (disk().watches(path)) disk().opened(fd, path, isNew);
    }
    return fd;
}

mode_t modeOf(int flags, va_list arguments) {
    return (flags & (O_CREAT | O_TMPFILE)) != 0 ? va_arg(arguments, mode_t) : 0;
}

int openFile(int folder, const char* path, int flags, mode_t mode) {
    static auto* const real = next<int(int, const char*, int, ...)>("openat");
    // An open that may make the file is told apart, as only it can meet a full disk.
    return openWatched((flags & O_CREAT) != 0 ? "create" : "open", absoluteAt(folder, path), flags,
                       [&] { return real(folder, path, flags, mode); });
}

/// What a sync that works has put on disk, the model keeps.
int syncFile(const char* name, int fd, int (*sync)(int)) {
    return onFile(
        name, fd, [&](bool) { return sync(fd); },
        [&](int result) {
            if (result == 0) disk().synced(fd);
        });
}

/// A close that fails has closed the descriptor all the same.
int closeFile(int fd, auto close) {
    bool isClosed = false;
    const auto closing = [&](bool) {
        isClosed = true;
        return close();
    };
    const int result = onFile("close", fd, closing, [&](int) { disk().closed(fd); });
    if (!isClosed) {
        close();
        std::lock_guard hold(disk().lock);
        disk().closed(fd);
    }
    return result;
}

}  // namespace

extern "C" {

// Each opens as openat does, which is what glibc's open asks of the kernel.
int open(const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeOf(flags, arguments);
    va_end(arguments);
    return openFile(AT_FDCWD, path, flags, mode);
}

int open64(const char* path, int flags, ...) __attribute__((alias("open")));

int openat(int folder, const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeOf(flags, arguments);
    va_end(arguments);
    return openFile(folder, path, flags, mode);
}

FILE* fopen64(const char* path, const char* mode) {
    NEXT(fopen64);
    const std::string file = absolute(path);
    const int flags = mode[0] == 'r' ? O_RDONLY : O_CREAT;
    FILE* stream = nullptr;
    const int fd = openWatched(flags == O_CREAT ? "create" : "open", file, flags, [&] {
        stream = real(path, mode);
        return stream == nullptr ? -1 : fileno(stream);
    });
    return fd < 0 ? nullptr : stream;
}

FILE* fopen(const char* path, const char* mode) { return fopen64(path, mode); }

int close(int fd) {
    NEXT(close);
    return closeFile(fd, [&] { return real(fd); });
}

int fclose(FILE* stream) {
    NEXT(fclose);
    return closeFile(fileno(stream), [&] { return real(stream); });
}

/// Half of a read or write of more than a byte, when it is struck short.
size_t shortened(size_t size, bool isShort) { return isShort && size > 1 ? size / 2 : size; }

ssize_t read(int fd, void* buffer, size_t size) {
    NEXT(read);
    return onFile(
        "read", fd, [&](bool isShort) { return real(fd, buffer, shortened(size, isShort)); },
        nothingAfter);
}

ssize_t pread64(int fd, void* buffer, size_t size, off64_t offset) {
    NEXT(pread64);
    return onFile(
        "pread", fd,
        [&](bool isShort) { return real(fd, buffer, shortened(size, isShort), offset); },
        nothingAfter);
}

ssize_t pread(int fd, void* buffer, size_t size, off_t offset) {
    return pread64(fd, buffer, size, offset);
}

ssize_t write(int fd, const void* data, size_t size) {
    NEXT(write);
    return onFile(
        "write", fd, [&](bool isShort) { return real(fd, data, shortened(size, isShort)); },
        nothingAfter);
}

ssize_t pwrite64(int fd, const void* data, size_t size, off64_t offset) {
    NEXT(pwrite64);
    return onFile(
        "pwrite", fd,
        [&](bool isShort) { return real(fd, data, shortened(size, isShort), offset); },
        nothingAfter);
}

ssize_t pwrite(int fd, const void* data, size_t size, off_t offset) {
    return pwrite64(fd, data, size, offset);
}

ssize_t sendfile64(int to, int from, off64_t* offset, size_t size) {
    NEXT(sendfile64);
    return onFile(
        "sendfile", to,
        [&](bool isShort) { return real(to, from, offset, shortened(size, isShort)); },
        nothingAfter);
}

ssize_t sendfile(int to, int from, off_t* offset, size_t size) {
    // On 32-bit x86 an off_t is narrower than an off64_t.
    if (offset == nullptr) return sendfile64(to, from, nullptr, size);
    off64_t wide = *offset;
    const ssize_t sent = sendfile64(to, from, &wide, size);
    *offset = static_cast<off_t>(wide);
    return sent;
}

int fsync(int fd) {
    NEXT(fsync);
    return syncFile("fsync", fd, real);
}

int fdatasync(int fd) {
    NEXT(fdatasync);
    return syncFile("fdatasync", fd, real);
}

int ftruncate64(int fd, off64_t length) {
    NEXT(ftruncate64);
    return onFile(
        "ftruncate", fd, [&](bool) { return real(fd, length); }, nothingAfter);
}

int ftruncate(int fd, off_t length) { return ftruncate64(fd, length); }

int rename(const char* from, const char* to) {
    NEXT(rename);
    const std::string path = disk().watches(absolute(from)) ? absolute(from) : absolute(to);
    return onPath("rename", path, [&] { return real(from, to); });
}

int renameat(int fromFolder, const char* from, int toFolder, const char* to) {
    NEXT(renameat);
    const std::string path = absoluteAt(fromFolder, from);
    return onPath("rename", disk().watches(path) ? path : absoluteAt(toFolder, to),
                  [&] { return real(fromFolder, from, toFolder, to); });
}

int link(const char* from, const char* to) {
    NEXT(link);
    return onPath("link", absolute(to), [&] {
        if (!disk().refusesLinks() || !disk().watches(absolute(to))) return real(from, to);
        errno = EPERM;
        return -1;
    });
}

int unlink(const char* path) {
    NEXT(unlink);
    return onPath("unlink", absolute(path), [&] { return real(path); });
}

int unlinkat(int folder, const char* path, int flags) {
    NEXT(unlinkat);
    return onPath("unlink", absoluteAt(folder, path), [&] { return real(folder, path, flags); });
}

int remove(const char* path) {
    NEXT(remove);
    return onPath("remove", absolute(path), [&] { return real(path); });
}

int mkdir(const char* path, mode_t mode) {
    NEXT(mkdir);
    return onPath("mkdir", absolute(path), [&] { return real(path, mode); });
}

int rmdir(const char* path) {
    NEXT(rmdir);
    return onPath("rmdir", absolute(path), [&] { return real(path); });
}

}  // extern "C"
