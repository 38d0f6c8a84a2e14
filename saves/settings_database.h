#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "engine/core/files.h"

struct sqlite3;

namespace gullywump {

using SettingValue = std::variant<double, std::string>;
using SettingRows = std::map<std::string, SettingValue>;

/// The number, or the one that a text spells.
std::optional<double> numberIn(const SettingValue& value);

/// How a value merges with the one that a store holds under its key. It is judged again at every
/// write, for the store may have been changed or replaced since the game read it.
enum class Overwrites {
    anything,      ///< The player's latest choice.
    nothing,       ///< A default, or what was only read: it fills a gap.
    lowerNumbers,  ///< Progress: the larger number wins, and any number wins over no number.
};

/// The rule that a value of the key keeps, when asked to keep `asked`: a level's unlock and a
/// high score only ever rise, whatever call saved them.
Overwrites keepingOf(const std::string& name, Overwrites asked);

/// No unlock or score that the game saves comes near it, so a larger number is junk, which any
/// score replaces.
constexpr double beyondAnyProgress = 1e15;

/// Whether saving the value over what is stored changes it.
bool replaces(const SettingValue& value, Overwrites overwrites,
              const std::optional<SettingValue>& stored);

struct SettingWrite {
    SettingValue value;
    Overwrites overwrites = Overwrites::anything;
};
using SettingWrites = std::map<std::string, SettingWrite>;

struct DatabaseError : std::runtime_error {
    DatabaseError(const std::string& reason, bool damage, std::string plainReason)
        : std::runtime_error(reason), isDamage(damage), inPlainWords(std::move(plainReason)) {}

    /// The file's content is at fault, rather than a lock, a permission or the disk.
    bool isDamage;
    /// The file was renamed over or deleted since it was opened, so its name may lead to a store
    /// that takes what this one would not.
    bool isMoved = false;
    /// A lock or a full disk, which passes: the connection stays good for the next try.
    bool isPassing = false;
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

    /// The rows on the pages of a damaged file that are whole, whatever else is damaged. Throws a
    /// DatabaseError that is no damage if the file cannot be read.
    static SettingRows salvage(const Path& file);

    /// Begins a write transaction. Answers the whole table if another connection has changed it
    /// since this one last read it whole or committed, and nothing if it has not.
    std::optional<SettingRows> begin();
    std::optional<SettingValue> read(const std::string& name);
    void put(const std::string& name, const SettingValue& value);
    void commit();
    /// Ends a transaction that failed; the store keeps what it held before it began.
    void rollback() noexcept;

private:
    SettingRows rows();
    std::int64_t dataVersion();

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
    /// What another connection's commit changes, as this one last knew it.
    std::optional<std::int64_t> knownVersion_;
    std::int64_t versionBegun_ = 0;
};

}  // namespace gullywump
