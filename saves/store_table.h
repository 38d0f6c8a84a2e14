#pragma once

#include <string_view>

namespace gullywump {

/// The table that holds the saved game, as the game makes it. The salvage reads a damaged file's
/// columns by these names, and the store fuzzer makes its stores with this statement.
constexpr std::string_view storeTable = "tb_settings";
constexpr const char* createStoreTable =
    "CREATE TABLE IF NOT EXISTS tb_settings (name VARCHAR(50) PRIMARY KEY, type CHAR(1), "
    "value_string TEXT, value_number NUMERIC)";
/// The index that SQLite makes for the key: the name and the row that holds it.
constexpr std::string_view storeKeyIndex = "sqlite_autoindex_tb_settings_1";

}  // namespace gullywump
