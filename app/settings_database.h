#pragma once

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

/// What a save may replace. It is judged again at the moment of writing, for another copy of the
/// game may have saved since this one read.
enum class Overwrites {
    anything,
    nothing,       ///< A default, for where nothing is stored.
    lowerNumbers,  ///< A best, which never gives way to a worse one.
};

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
    /// The reason, for the player: it follows "because".
    std::string inPlainWords;
};

/// The table `tb_settings` in an SQLite file. Every operation may throw DatabaseError.
class SettingsDatabase {
public:
    /// Makes the file and the table if they are missing.
    explicit SettingsDatabase(const Path& file);

    SettingRows readAll();

    /// The rows on the pages of a damaged file that are whole, whatever else is damaged.
    static SettingRows salvage(const Path& file);

    /// Writes all the rows, or none, and answers what the table then holds.
    SettingRows write(const SettingWrites& writes);

private:
    std::optional<SettingValue> read(const std::string& name);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace gullywump
