#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace gullywump {

using Path = std::filesystem::path;

/// A file that came with the game is missing or cannot be used.
struct AssetError : std::runtime_error {
    AssetError(const Path& file, const std::string& reason)
        : std::runtime_error("cannot load " + file.string() + ": " + reason) {}
};

/// The whole content, or nothing if the file cannot be read.
std::optional<std::string> readFile(const Path& file);

/// Whatever happens meanwhile, the file holds either its old content or all of the new.
[[nodiscard]] bool replaceFile(const Path& file, std::string_view content);

/// Adds the content to the end of a regular file, made if it is missing, and never waits on a
/// pipe or opens a device. False if it cannot.
[[nodiscard]] bool appendToFile(const Path& file, std::string_view content);

/// Keeps a damaged file beside itself as "NAME.damaged", or "NAME.damaged2" and so on, so that a
/// fresh one can begin and nothing is deleted; and says so on the console. False if it cannot.
bool setAside(const Path& file, const std::string& damage, std::ostream& console);

/// Puts `replacement` in the place of a damaged file, which is kept beside it as `setAside` keeps
/// it, so that at every moment its name leads to one of them; and says so on the console. False,
/// with both left where they are, if it cannot.
bool replaceKeepingAside(const Path& file, const Path& replacement, const std::string& damage,
                         std::ostream& console);

/// A file that the game writes itself. One larger than `mostBytes`, which is more than the game
/// ever writes, or one that is not a regular file, is damaged: it is set aside without being
/// read, and reads as missing.
std::optional<std::string> readOwnFile(const Path& file, std::size_t mostBytes,
                                       std::ostream& console);

}  // namespace gullywump
