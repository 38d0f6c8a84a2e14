#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace gullywump {

using StoredBytes = std::span<const std::uint8_t>;

/// One value of a record in an SQLite file.
struct StoredField {
    enum class Kind { null, integer, real, text, blob };
    Kind kind = Kind::null;
    std::int64_t integer = 0;
    double real = 0;
    std::string bytes;  ///< Of a text or a blob.
};

/// A variable-length integer at `at`, which it moves past; nothing if it runs past the end.
std::optional<std::uint64_t> readVarint(StoredBytes bytes, std::size_t& at);

/// The fields of a whole record, or nothing if its header and its body disagree.
std::optional<std::vector<StoredField>> decodeRecord(StoredBytes record);

}  // namespace gullywump
