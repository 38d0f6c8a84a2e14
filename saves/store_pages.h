#pragma once

#include <span>
#include <stdexcept>

#include "saves/settings_database.h"

namespace gullywump {

/// A read of the store that failed: the disk's trouble, not damage in the file.
struct StoreReadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The bytes of a store, read a piece at a time.
class StoreSource {
public:
    virtual ~StoreSource() = default;
    virtual std::uint64_t size() const = 0;
    /// Fills `into` from `offset`, and says how much: less only where the store ends. Throws
    /// StoreReadError when a read fails.
    virtual std::size_t read(std::uint64_t offset, std::span<std::uint8_t> into) = 0;
};

/// The rows of the game's table, read straight from the pages of an SQLite file however damaged,
/// so that a damaged page costs only its own rows. No byte of the file is trusted: what its
/// header and pages claim is weighed against the rest of the file. Throws StoreReadError if a
/// read fails, since rows that could not be read are not lost.
SettingRows readSettingsPages(StoreSource& store);
SettingRows readSettingsPages(const Path& file);

}  // namespace gullywump
