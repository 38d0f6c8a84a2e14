/*
 * Decodes one SQLite record, a header of varints followed by the field bodies, into StoredFields.
 * decodeRecord first walks the header, sizing the fields until their sum accounts for exactly the
 * whole record, and only then cuts the body up and hands each piece to field. Any disagreement
 * gives nothing for the whole record, not the fields read so far.
 */
#include "saves/store_records.h"

#include <bit>

namespace gullywump {
namespace {

constexpr int longestVarint = 9;
constexpr std::uint64_t firstBlobType = 12;

/// The bytes that a field of this serial type takes in the body, or nothing for a reserved type.
std::optional<std::uint64_t> bodySize(std::uint64_t type) {
    constexpr std::uint64_t sizes[] = {0, 1, 2, 3, 4, 6, 8, 8, 0, 0};
    if (type < std::size(sizes)) return sizes[type];
    if (type < firstBlobType) return std::nullopt;
    // From 12 on, even types are blobs and odd ones texts: 12 and 13 are both empty, and 19 is a
    // text of (19 - 12) / 2 = 3 bytes.
    return (type - firstBlobType) / 2;
}

std::uint64_t bigEndian(StoredBytes bytes) {
    std::uint64_t value = 0;
    for (const std::uint8_t byte : bytes) value = (value << 8) | byte;
    return value;
}

StoredField field(std::uint64_t type, StoredBytes body) {
    StoredField field;
    if (type == 0) return field;
    if (type == 8 || type == 9) {
        field.kind = StoredField::Kind::integer;
        field.integer = static_cast<std::int64_t>(type - 8);
    } else if (type == 7) {
        field.kind = StoredField::Kind::real;
        field.real = std::bit_cast<double>(bigEndian(body));
    } else if (type < 7) {
        // Sign-extended from the width that it is stored in.
        const int unused = 64 - 8 * static_cast<int>(body.size());
        field.kind = StoredField::Kind::integer;
        // One stored byte 0xFF leaves 56 bits unused: shifted up it fills the top byte, and the
        // signed shift down gives -1.
        field.integer = static_cast<std::int64_t>(bigEndian(body) << unused) >> unused;
    } else {
        field.kind = type % 2 == 1 ? StoredField::Kind::text : StoredField::Kind::blob;
        field.bytes.assign(body.begin(), body.end());
    }
    return field;
}

}  // namespace

std::optional<std::uint64_t> readVarint(StoredBytes bytes, std::size_t& at) {
    std::uint64_t value = 0;
    for (int index = 0; index < longestVarint; ++index) {
        if (at >= bytes.size()) return std::nullopt;
        const std::uint8_t byte = bytes[at++];
        // Eight bytes of seven bits make 56, and the ninth's eight bits fill up the 64.
        if (index == longestVarint - 1) return (value << 8) | byte;  // All eight bits count.
        value = (value << 7) | (byte & 0x7f);
        if ((byte & 0x80) == 0) return value;
    }
    return std::nullopt;
}

std::optional<std::vector<StoredField>> decodeRecord(StoredBytes record) {
    std::size_t at = 0;
    const auto headerSize = readVarint(record, at);
    // The header's size counts its own varint, so it cannot be less than what has just been read.
    if (!headerSize || *headerSize < at || *headerSize > record.size()) return std::nullopt;

    std::vector<std::uint64_t> types;
    std::uint64_t bodyBytes = 0;
    const StoredBytes header = record.first(static_cast<std::size_t>(*headerSize));
    while (at < header.size()) {
        const auto type = readVarint(header, at);
        if (!type) return std::nullopt;
        const auto size = bodySize(*type);
        if (!size) return std::nullopt;
        bodyBytes += *size;
        // Checked at each field, so that huge claimed sizes cannot wrap the sum round to one that
        // fits.
        if (bodyBytes > record.size()) return std::nullopt;
        types.push_back(*type);
    }
    if (header.size() + bodyBytes != record.size()) return std::nullopt;

    std::vector<StoredField> fields;
    std::size_t bodyAt = header.size();
    for (const std::uint64_t type : types) {
        const auto size = static_cast<std::size_t>(*bodySize(type));
        fields.push_back(field(type, record.subspan(bodyAt, size)));
        bodyAt += size;
    }
    return fields;
}

}  // namespace gullywump
