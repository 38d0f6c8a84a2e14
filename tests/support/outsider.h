/*
 * Opens a SQLite file on a connection of its own and runs SQL there, so that a test can look into
 * the file from beside the game; the connection lasts as long as the object, which cannot be
 * copied because its destructor closes it.
 */
#pragma once

#include <gmock/gmock.h>
#include <sqlite3.h>

#include "engine/core/files.h"

namespace gullywump {

/// Another program with the settings file open.
class Outsider {
public:
    explicit Outsider(const Path& file) { sqlite3_open(file.c_str(), &connection_); }
    Outsider(const Outsider&) = delete;
    ~Outsider() { sqlite3_close(connection_); }

    /// The first column of each row.
    std::vector<std::string> run(const char* sql) {
        std::vector<std::string> rows;
        const auto note = [](void* list, int, char** columns, char**) {
            // SQLite hands over a null value as a null pointer, from which no std::string can be
            // made.
            static_cast<decltype(rows)*>(list)->emplace_back(columns[0] ? columns[0] : "NULL");
            return 0;
        };
        EXPECT_EQ(sqlite3_exec(connection_, sql, note, &rows, nullptr), SQLITE_OK) << sql;
        return rows;
    }

private:
    sqlite3* connection_ = nullptr;
};

}  // namespace gullywump
