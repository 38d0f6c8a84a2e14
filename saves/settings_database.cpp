#include "saves/settings_database.h"

#include <sqlite3.h>

#include <cstdlib>

#include "saves/store_pages.h"
#include "saves/store_table.h"

namespace gullywump {
namespace {

constexpr int lockPatienceMilliseconds = 500;
constexpr std::size_t journalSuffixLength = std::string_view("-journal").size();

constexpr const char* readRows = "SELECT name, type, value_string, value_number FROM tb_settings";
constexpr const char* readRow =
    "SELECT name, type, value_string, value_number FROM tb_settings WHERE name = ?1";
constexpr const char* saveNumber =
    "INSERT INTO tb_settings (name, type, value_number) VALUES (?1, 'N', ?2) "
    "ON CONFLICT (name) DO UPDATE SET type = 'N', value_number = ?2";
constexpr const char* saveText =
    "INSERT INTO tb_settings (name, type, value_string) VALUES (?1, 'C', ?2) "
    "ON CONFLICT (name) DO UPDATE SET type = 'C', value_string = ?2";

// Our own statements are sound, so these mean that the table is not ours.
bool isDamage(int result) {
    switch (result & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
        case SQLITE_ERROR:
        case SQLITE_CONSTRAINT:
        case SQLITE_MISMATCH: return true;
        default: return false;
    }
}

std::string inPlainWords(int result) {
    switch (result & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return "another program is using your saved game";
        case SQLITE_FULL: return "the disk is full";
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_AUTH: return "your saved game may only be read";
        case SQLITE_CANTOPEN: return "the folder of your saved game cannot be opened";
        case SQLITE_IOERR: return "the disk would not take it";
        default: return isDamage(result) ? "your saved game is damaged" : "something went wrong";
    }
}

constexpr const char* unreadable = "your saved game could not be read from the disk";

int checked(sqlite3* connection, int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
    const int extended = sqlite3_extended_errcode(connection);
    const bool isReadError = extended == SQLITE_IOERR_READ || extended == SQLITE_IOERR_SHORT_READ;
    DatabaseError error(
        sqlite3_errmsg(connection),
        isDamage(result) ? DatabaseError::Fault::content : DatabaseError::Fault::elsewhere,
        isReadError ? unreadable : inPlainWords(result));
    error.isMoved = sqlite3_extended_errcode(connection) == SQLITE_READONLY_DBMOVED;
    const int primary = result & 0xff;
    error.isLocked = primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
    error.isPassing = error.isLocked || primary == SQLITE_FULL;
    throw error;
}

/// SQLite opens no file whose full path, or its journal's, is longer than its limit.
void checkPathLength(const Path& file) {
    std::error_code ignored;
    const std::size_t length = weakly_canonical(file, ignored).native().size();
    const auto most = static_cast<std::size_t>(sqlite3_vfs_find(nullptr)->mxPathname);
    if (length + journalSuffixLength <= most) return;
    throw DatabaseError("its path is " + std::to_string(length) + " bytes long, and SQLite opens " +
                            std::to_string(most - journalSuffixLength) + " at most",
                        DatabaseError::Fault::elsewhere, "the path of its folder is too long");
}

/// SQLite takes a name that begins with "file:" for an address, so a relative path is given as
/// "./NAME", which it cannot be.
std::string pathForSqlite(const Path& file) {
    return file.is_relative() ? (Path(".") / file).string() : file.string();
}

/// The integrity check tells a page that it could not read among the damage it finds, with the
/// result of the read; but a read error is the disk's, not the file's.
bool isReadFailure(const std::string& finding) {
    if (finding.find("failed to get page") != std::string::npos) return true;
    const std::size_t at = finding.find("error code=");
    if (at == std::string::npos) return false;
    const int primary = std::atoi(finding.c_str() + at + std::string_view("error code=").size());
    return (primary & 0xff) == SQLITE_IOERR || (primary & 0xff) == SQLITE_NOMEM;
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
        sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_STATIC,
                            SQLITE_UTF8);
    }

    /// True if there is a row to read.
    bool step() { return checked(connection_, sqlite3_step(statement_)) == SQLITE_ROW; }

    double number(int column) { return sqlite3_column_double(statement_, column); }
    std::string text(int column) {
        const unsigned char* letters = sqlite3_column_text(statement_, column);
        return {letters, letters + sqlite3_column_bytes(statement_, column)};
    }

    /// Of a row of `tb_settings`, read whole.
    SettingValue value() { return text(1) == "N" ? SettingValue(number(3)) : text(2); }

private:
    sqlite3* connection_;
    sqlite3_stmt* statement_ = nullptr;
};

}  // namespace

SettingsDatabase::SettingsDatabase(const Path& file, const std::function<void()>& opened)
    : connection_(nullptr, sqlite3_close) {
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(pathForSqlite(file).c_str(), &connection);
    connection_.reset(connection);
    if (result == SQLITE_CANTOPEN) checkPathLength(file);
    checked(connection, result);
    if (opened) opened();
    // A store is only data: what its file brings to run, a trigger on a save or a view read in
    // place of the table, is never run, as one that looped would hang the game at a save.
    for (const int option : {SQLITE_DBCONFIG_ENABLE_TRIGGER, SQLITE_DBCONFIG_ENABLE_VIEW,
                             SQLITE_DBCONFIG_TRUSTED_SCHEMA}) {
        sqlite3_db_config(connection, option, 0, nullptr);
    }
    sqlite3_db_config(connection, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_busy_timeout(connection, lockPatienceMilliseconds);
    // A commit ends by deleting the journal, and until the folder is synced after that, a power
    // cut brings the journal back and the next launch rolls the commit back.
    Statement(connection, "PRAGMA synchronous = EXTRA").step();

    // The full check, for the quick one reads no index against its table, and a save finds its
    // row by the index: an entry leading to another row would write over that row.
    Statement check(connection, "PRAGMA integrity_check");
    bool isSound = true;
    while (check.step()) {
        const std::string finding = check.text(0);
        if (isReadFailure(finding))
            throw DatabaseError(finding, DatabaseError::Fault::elsewhere, unreadable);
        isSound = isSound && finding == "ok";
    }
    if (!isSound) {
        throw DatabaseError("it fails its integrity check", DatabaseError::Fault::content,
                            inPlainWords(SQLITE_CORRUPT));
    }
    Statement(connection, createStoreTable).step();
}

SettingRows SettingsDatabase::readAll() {
    // In one read transaction, so that the version belongs to the rows.
    Statement(connection_.get(), "BEGIN").step();
    try {
        knownVersion_ = dataVersion();
        SettingRows all = rows();
        Statement(connection_.get(), "COMMIT").step();
        return all;
    } catch (const DatabaseError&) {
        rollback();
        throw;
    }
}

SettingRows SettingsDatabase::rows() {
    SettingRows all;
    Statement row(connection_.get(), readRows);
    while (row.step()) all[row.text(0)] = row.value();
    return all;
}

std::int64_t SettingsDatabase::dataVersion() {
    Statement version(connection_.get(), "PRAGMA data_version");
    version.step();
    return static_cast<std::int64_t>(version.number(0));
}

void SettingsDatabase::create(const Path& file, const SettingRows& rows) {
    SettingsDatabase fresh(file);
    fresh.begin();
    for (const auto& [name, value] : rows) fresh.put(name, value);
    fresh.commit();
}

SettingRows SettingsDatabase::salvage(const Path& file) {
    try {
        return readSettingsPages(file);
    } catch (const StoreReadError& failure) {
        throw DatabaseError(failure.what(), DatabaseError::Fault::elsewhere,
                            "the disk could not read your saved game");
    }
}

void SettingsDatabase::begin() {
    Statement(connection_.get(), "BEGIN IMMEDIATE").step();
    try {
        versionBegun_ = dataVersion();
    } catch (const DatabaseError&) {
        rollback();
        throw;
    }
}

std::optional<SettingValue> SettingsDatabase::read(const std::string& name) {
    Statement row(connection_.get(), readRow);
    row.bind(1, name);
    if (!row.step()) return std::nullopt;
    return row.value();
}

void SettingsDatabase::put(const std::string& name, const SettingValue& value) {
    const bool isNumber = std::holds_alternative<double>(value);
    Statement save(connection_.get(), isNumber ? saveNumber : saveText);
    save.bind(1, name);
    std::visit([&](const auto& content) { save.bind(2, content); }, value);
    save.step();
}

void SettingsDatabase::commit() {
    Statement(connection_.get(), "COMMIT").step();
    // This connection's own commits leave its version as it was.
    knownVersion_ = versionBegun_;
}

void SettingsDatabase::rollback() noexcept {
    sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void SettingsDatabase::waitForLocks(std::chrono::milliseconds patience) {
    sqlite3_busy_timeout(connection_.get(), static_cast<int>(patience.count()));
}

bool SettingsDatabase::isMoved() {
    int moved = 0;
    // The file system that cannot tell leaves it 0, and the next write finds out.
    sqlite3_file_control(connection_.get(), "main", SQLITE_FCNTL_HAS_MOVED, &moved);
    return moved != 0;
}

}  // namespace gullywump
