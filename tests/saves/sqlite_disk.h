/*
 * Wraps SQLite's unix VFS so that tests can make reads fail, act just before a write, and undo
 * deletions as a power cut would. The constructor registers a changed copy of that VFS as the
 * default; its open() puts a File in front of the real one, and the method table passes each call
 * on after noting or failing it. SQLite's callbacks carry no pointer to a SqliteDisk, so they
 * share one static State, which the constructor resets. Only one SqliteDisk may therefore live at
 * a time, and connections should be closed before it goes.
 */
#pragma once

#include <sqlite3.h>

#include <fstream>
#include <functional>
#include <map>
#include <new>
#include <string>
#include <vector>

#include "engine/core/files.h"

namespace gullywump {

/// A layer over SQLite's own files, the default for every connection opened while it lives. It
/// fails reads when asked, calls a test back before a file's writes, and keeps what a power cut
/// would leave of a file deleted without its folder being synced.
class SqliteDisk {
public:
    SqliteDisk() {
        State& disk = state();
        disk = State{};
        disk.beneath = sqlite3_vfs_find("unix");
        // The functions that are not replaced below will be handed this copy instead of the
        // original, so it needs all of the original's fields.
        disk.vfs = *disk.beneath;
        disk.vfs.zName = "test-disk";
        // SQLite allocates this many bytes for each file it opens: room for a File with the real
        // file's structure right behind it.
        disk.vfs.szOsFile = static_cast<int>(sizeof(File)) + disk.beneath->szOsFile;
        disk.vfs.pNext = nullptr;
        disk.vfs.xOpen = open;
        disk.vfs.xDelete = erase;
        sqlite3_vfs_register(&disk.vfs, 1);
    }
    SqliteDisk(const SqliteDisk&) = delete;
    ~SqliteDisk() {
        sqlite3_vfs_unregister(&state().vfs);
        // When the default VFS is unregistered, SQLite picks another one by itself, so the former
        // default is named here.
        sqlite3_vfs_register(state().beneath, 1);
    }

    /// After `skipped` more reads of a database, the `count` that follow fail.
    void failReads(int count, int skipped = 0) {
        state().readsToSkip = skipped;
        state().readsToFail = count;
        state().readsFailed = 0;
    }
    int failedReads() const { return state().readsFailed; }

    /// Called before each write to a file whose path ends so, or to any whose name holds `part`
    /// with a "*" before it, with the writes it had before since this call.
    void beforeWrite(std::string pattern, std::function<void(int)> call) {
        state().writes.clear();
        state().writeCalled = std::move(pattern);
        state().beforeWrite = std::move(call);
    }

    /// What the disk holds after a power cut now: each name deleted without its folder synced is
    /// back, with what the file held.
    void cutPower() {
        // Only deletions are undone. Written data stays as it is, whether synced or not;
        // unsynced() reports that side.
        for (const auto& [name, content] : state().unsyncedDeletions)
            std::ofstream(name, std::ios::binary) << content;
        state().unsyncedDeletions.clear();
    }

    /// The files written since they were last synced.
    std::vector<std::string> unsynced() const {
        std::vector<std::string> names;
        // A synced file keeps its entry with a count of zero, so the count must be tested, not the
        // entry's presence.
        for (const auto& [name, writes] : state().writesSinceSync)
            if (writes > 0) names.push_back(Path(name).filename());
        return names;
    }

private:
    struct File {
        // Must stay the first member: SQLite knows the file by a pointer to this base, and of()
        // casts that pointer back to the File.
        sqlite3_file base;
        std::string name;
        bool isDatabase;
        sqlite3_file* beneath() { return reinterpret_cast<sqlite3_file*>(this + 1); }
    };
    struct State {
        sqlite3_vfs vfs{};
        sqlite3_vfs* beneath = nullptr;
        int readsToSkip = 0, readsToFail = 0, readsFailed = 0;
        std::string writeCalled;
        std::function<void(int)> beforeWrite;
        std::map<std::string, int> writes, writesSinceSync;
        std::map<std::string, std::string> unsyncedDeletions;
    };
    static State& state() {
        static State disk;
        return disk;
    }
    static File& of(sqlite3_file* file) { return *reinterpret_cast<File*>(file); }
    static sqlite3_file* under(sqlite3_file* file) { return of(file).beneath(); }

    static int open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
        // SQLite hands over raw memory, so the File is constructed in place to give its string a
        // life. The name is null for a temporary file.
        File& own =
            *new (file) File{{nullptr}, name ? name : "", (flags & SQLITE_OPEN_MAIN_DB) != 0};
        sqlite3_vfs* beneath = state().beneath;
        const int result = beneath->xOpen(beneath, name, own.beneath(), flags, outFlags);
        // SQLite calls xClose whenever pMethods is set, even after a failed open. So the table is
        // set only if the real file has one to close; otherwise close() will not come, and the
        // File is destroyed here.
        own.base.pMethods = own.beneath()->pMethods ? &methods : nullptr;
        if (!own.base.pMethods) own.~File();
        return result;
    }

    static int erase(sqlite3_vfs*, const char* name, int syncFolder) {
        // A synced folder makes the deletion last, so any content kept under the name is dropped.
        // Without the sync the content has to be read now, before xDelete below removes it.
        if (syncFolder) {
            state().unsyncedDeletions.erase(name);
        } else if (auto content = readFile(name)) {
            state().unsyncedDeletions[name] = std::move(*content);
        }
        state().writesSinceSync.erase(name);
        return state().beneath->xDelete(state().beneath, name, syncFolder);
    }

    static int close(sqlite3_file* file) {
        // The real file is closed before the File in front of it is destroyed. SQLite frees the
        // memory itself, but knows nothing of the string in it.
        const int result = under(file)->pMethods->xClose(under(file));
        of(file).~File();
        return result;
    }
    static int read(sqlite3_file* file, void* into, int amount, sqlite3_int64 offset) {
        State& disk = state();
        // The order of the tests matters: journal reads and reads with no failure due must not use
        // up the skips. With failReads(2, 3) three database reads pass, the next two fail, and
        // later ones pass again.
        if (of(file).isDatabase && disk.readsToFail > 0 && disk.readsToSkip-- <= 0) {
            --disk.readsToFail;
            ++disk.readsFailed;
            return SQLITE_IOERR_READ;
        }
        return under(file)->pMethods->xRead(under(file), into, amount, offset);
    }
    static int write(sqlite3_file* file, const void* from, int amount, sqlite3_int64 offset) {
        State& disk = state();
        const std::string& name = of(file).name;
        const std::string& pattern = disk.writeCalled;
        const bool isCalled = pattern.starts_with('*')
                                  ? name.find(pattern.substr(1)) != std::string::npos
                                  : name.ends_with(pattern);
        // Called before the count rises and before the data is written, so the first write gives 0
        // and the test still finds the file's earlier content.
        if (disk.beforeWrite && isCalled) disk.beforeWrite(disk.writes[name]);
        ++disk.writes[name];
        ++disk.writesSinceSync[name];
        return under(file)->pMethods->xWrite(under(file), from, amount, offset);
    }
    static int truncate(sqlite3_file* file, sqlite3_int64 size) {
        // Cutting a file short also needs a sync to last, so it counts as unsynced, though
        // beforeWrite is not called for it.
        ++state().writesSinceSync[of(file).name];
        return under(file)->pMethods->xTruncate(under(file), size);
    }
    static int sync(sqlite3_file* file, int flags) {
        const int result = under(file)->pMethods->xSync(under(file), flags);
        // A failed sync leaves the count standing, so the file is still listed as unsynced.
        if (result == SQLITE_OK) state().writesSinceSync[of(file).name] = 0;
        return result;
    }

    // The rest is SQLite's own.
    static int fileSize(sqlite3_file* f, sqlite3_int64* size) {
        return under(f)->pMethods->xFileSize(under(f), size);
    }
    static int lock(sqlite3_file* f, int level) {
        // Here, as in the other calls passed on, the real file must be the argument too, since its
        // methods cast the pointer to their own structure.
        return under(f)->pMethods->xLock(under(f), level);
    }
    static int unlock(sqlite3_file* f, int level) {
        return under(f)->pMethods->xUnlock(under(f), level);
    }
    static int checkReserved(sqlite3_file* f, int* out) {
        return under(f)->pMethods->xCheckReservedLock(under(f), out);
    }
    static int control(sqlite3_file* f, int op, void* arg) {
        return under(f)->pMethods->xFileControl(under(f), op, arg);
    }
    static int sectorSize(sqlite3_file* f) { return under(f)->pMethods->xSectorSize(under(f)); }
    static int characteristics(sqlite3_file* f) {
        return under(f)->pMethods->xDeviceCharacteristics(under(f));
    }
    static int shmMap(sqlite3_file* f, int page, int size, int extend, void volatile** memory) {
        return under(f)->pMethods->xShmMap(under(f), page, size, extend, memory);
    }
    static int shmLock(sqlite3_file* f, int offset, int n, int flags) {
        return under(f)->pMethods->xShmLock(under(f), offset, n, flags);
    }
    static void shmBarrier(sqlite3_file* f) { under(f)->pMethods->xShmBarrier(under(f)); }
    static int shmUnmap(sqlite3_file* f, int remove) {
        return under(f)->pMethods->xShmUnmap(under(f), remove);
    }
    static int fetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** pages) {
        return under(f)->pMethods->xFetch(under(f), offset, amount, pages);
    }
    static int unfetch(sqlite3_file* f, sqlite3_int64 offset, void* page) {
        return under(f)->pMethods->xUnfetch(under(f), offset, page);
    }

    // The entries go by position, so their order must be that of sqlite3_io_methods. The leading 3
    // is the version, which tells SQLite that the shared-memory calls (from version 2) and fetch
    // and unfetch (from version 3) are present.
    static constexpr sqlite3_io_methods methods = {
        3,        close,         read,    write,      truncate,        sync,   fileSize, lock,
        unlock,   checkReserved, control, sectorSize, characteristics, shmMap, shmLock,  shmBarrier,
        shmUnmap, fetch,         unfetch,
    };
};

}  // namespace gullywump
