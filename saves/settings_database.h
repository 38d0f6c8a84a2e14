#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/files.h"
#include "saves/merge_rules.h"

struct sqlite3;

namespace gullywump {

struct DatabaseError : std::runtime_error {
    /// What is at fault: the file's content, or a lock, a permission, the disk or the file's place.
    enum class Fault { content, elsewhere };

    DatabaseError(const std::string& reason, Fault fault, std::string plainReason)
        : std::runtime_error(reason), isDamage(fault == Fault::content),
          inPlainWords(std::move(plainReason)) {}

    /// The file's content is at fault, rather than a lock, a permission or the disk.
    bool isDamage;
    /// The file was renamed over or deleted since it was opened, so its name may lead to a store
    /// that takes what this one would not.
    bool isMoved = false;
    /// A lock or a full disk, which passes: the connection stays good for the next try.
    bool isPassing = false;
    /// Another connection's lock, which one that waits longer may get past.
    bool isLocked = false;
    /// The reason, for the player: it follows "because".
    std::string inPlainWords;
};

/// The table `tb_settings` in an SQLite file. Every operation may throw DatabaseError.
class SettingsDatabase {
public:
    /// Makes the file and the table if they are missing. `opened` is called once the file is
    /// open, before SQLite reads it or makes a journal beside it.
    explicit SettingsDatabase(const Path& file, const std::function<void()>& opened = {});

    /// From here on, `begin` tells whether another connection has changed the table.
    SettingRows readAll();

    /// Makes a store at `file` that holds the rows, on disk when it returns.
    static void create(const Path& file, const SettingRows& rows);

    /// The rows on the pages of a damaged file that are whole, whatever else is damaged. A read
    /// that fails is no damage, and costs no rows: it throws a DatabaseError whose `isDamage`
    /// is false, and the file should be left as it is.
    static SettingRows salvage(const Path& file);

    /// Begins a write transaction.
    void begin();
    /// Whether another connection has changed the table since this one last read it whole or
    /// committed. Asked in a transaction.
    bool isChangedElsewhere() const { return versionBegun_ != knownVersion_; }
    /// The whole table, under the names as stored.
    SettingRows rows();
    std::optional<SettingValue> read(const std::string& name);
    void put(const std::string& name, const SettingValue& value);
    void commit();
    /// Ends a transaction that failed; the store keeps what it held before it began.
    void rollback() noexcept;

    /// How long from now on a step waits for another connection's lock before it fails.
    void waitForLocks(std::chrono::milliseconds patience);
    /// Whether the file's name leads to another file now, or to none, since it was opened.
    bool isMoved();

private:
    std::int64_t dataVersion();

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
    /// What another connection's commit changes, as this one last knew it.
    std::optional<std::int64_t> knownVersion_;
    std::int64_t versionBegun_ = 0;
};

}  // namespace gullywump
