/*
 * Keeps named settings, each a number or a text, as rows of one SQLite table. The constructor
 * opens the file, checks it and makes the table; reads and writes then run prepared statements on
 * that connection. A statement that fails to prepare or step throws DatabaseError, marked by
 * whether the file's content is to blame.
 */
#include "app/settings_database.h"

#include <sqlite3.h>

namespace gullywump {
namespace {

constexpr int lockPatienceMilliseconds = 100;

constexpr const char* createTable =
    "CREATE TABLE IF NOT EXISTS tb_settings (name VARCHAR(50) PRIMARY KEY, type CHAR(1), "
    "value_string TEXT, value_number NUMERIC)";
// Only the column for the new type is set. A row that turns from text to number keeps its old
// text, so `type` must decide which column counts.
constexpr const char* saveNumber =
    "INSERT INTO tb_settings (name, type, value_number) VALUES (?1, 'N', ?2) "
    "ON CONFLICT (name) DO UPDATE SET type = 'N', value_number = ?2";
constexpr const char* saveText =
    "INSERT INTO tb_settings (name, type, value_string) VALUES (?1, 'C', ?2) "
    "ON CONFLICT (name) DO UPDATE SET type = 'C', value_string = ?2";

int checked(sqlite3* connection, int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
    // Our own statements are sound, so a plain error means that the table is not ours.
    const bool isDamage =
        result == SQLITE_NOTADB || result == SQLITE_CORRUPT || result == SQLITE_ERROR;
    // SQLITE_BUSY, a lock held too long, ends here too, but not as damage.
    throw DatabaseError(sqlite3_errmsg(connection), isDamage);
}

class Statement {
public:
    Statement(sqlite3* connection, const char* sql) : connection_(connection) {
        checked(connection, sqlite3_prepare_v2(connection, sql, -1, &statement_, nullptr));
    }
    Statement(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(statement_); }

    void bind(int index, double number) { sqlite3_bind_double(statement_, index, number); }
    void bind(int index, const std::string& text) {
        // SQLITE_STATIC makes no copy, so the text must outlive the last step.
        sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_STATIC,
                            SQLITE_UTF8);
    }

    /// True if there is a row to read.
    bool step() { return checked(connection_, sqlite3_step(statement_)) == SQLITE_ROW; }

    double number(int column) { return sqlite3_column_double(statement_, column); }
    std::string text(int column) {
        // The text goes first, as fetching it may convert the value and change its byte count.
        // NULL gives no bytes, hence an empty string.
        const unsigned char* letters = sqlite3_column_text(statement_, column);
        return {letters, letters + sqlite3_column_bytes(statement_, column)};
    }

private:
    sqlite3* connection_;
    sqlite3_stmt* statement_ = nullptr;
};

}  // namespace

SettingsDatabase::SettingsDatabase(const Path& file) : connection_(nullptr, sqlite3_close) {
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(file.c_str(), &connection);
    // SQLite usually hands back a connection even when opening fails. Owned before the check, it
    // is closed if that throws.
    connection_.reset(connection);
    checked(connection, result);
    sqlite3_busy_timeout(connection, lockPatienceMilliseconds);

    if (Statement check(connection, "PRAGMA quick_check"); check.step() && check.text(0) != "ok") {
        throw DatabaseError("it fails its integrity check", true);
    }
    Statement(connection, createTable).step();
}

SettingRows SettingsDatabase::readAll() {
    SettingRows rows;
    Statement row(connection_.get(),
                  "SELECT name, type, value_string, value_number FROM tb_settings");
    while (row.step()) {
        rows[row.text(0)] = row.text(1) == "N" ? SettingValue(row.number(3)) : row.text(2);
    }
    return rows;
}

void SettingsDatabase::write(const SettingRows& rows) {
    sqlite3* connection = connection_.get();
    try {
        // Takes the write lock at once, so a busy database is met before any row is written.
        Statement(connection, "BEGIN IMMEDIATE").step();
        for (const auto& [name, value] : rows) {
            Statement save(connection,
                           std::holds_alternative<double>(value) ? saveNumber : saveText);
            save.bind(1, name);
            std::visit([&](const auto& content) { save.bind(2, content); }, value);
            save.step();
        }
        Statement(connection, "COMMIT").step();
    } catch (const DatabaseError&) {
        // Its result is ignored, so that the first error is the one thrown on, even if BEGIN
        // failed and there is nothing to undo.
        sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

}  // namespace gullywump
