#pragma once

#include <filesystem>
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

}  // namespace gullywump
