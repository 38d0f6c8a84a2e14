#pragma once

#include <map>
#include <memory>
#include <string>
#include <variant>

#include "engine/core/files.h"

struct sqlite3;

namespace gullywump {

using SettingValue = std::variant<double, std::string>;
using SettingRows = std::map<std::string, SettingValue>;

struct DatabaseError : std::runtime_error {
    DatabaseError(const std::string& reason, bool damage)
        : std::runtime_error(reason), isDamage(damage) {}

    /// The file's content is at fault, rather than a lock, a permission or the disk.
    bool isDamage;
};

/// The table `tb_settings` in an SQLite file. Every operation may throw DatabaseError.
class SettingsDatabase {
public:
    /// Makes the file and the table if they are missing.
    explicit SettingsDatabase(const Path& file);

    SettingRows readAll();

    /// Writes all the rows, or none.
    void write(const SettingRows& rows);

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace gullywump
