#pragma once

#include <cstddef>
#include <string_view>

namespace gullywump {

/// The table that holds the saved game, as the game makes it. The salvage reads a damaged file's
/// columns by these names, and the store fuzzer makes its stores with this statement.
constexpr std::string_view storeTable = "tb_settings";
constexpr const char* createStoreTable =
    "CREATE TABLE IF NOT EXISTS tb_settings (name VARCHAR(50) PRIMARY KEY, type CHAR(1), "
    "value_string TEXT, value_number NUMERIC)";
/// The longest name, in characters, of the statement's VARCHAR(50). SQLite keeps a longer one all
/// the same, but the salvage takes it for damage, so no key may be longer.
constexpr std::size_t longestStoreName = 50;
/// The index that SQLite makes for the key: the name and the row that holds it.
constexpr std::string_view storeKeyIndex = "sqlite_autoindex_tb_settings_1";

}  // namespace gullywump
