#pragma once

#include <map>
#include <string>

#include "engine/core/files.h"
#include "engine/core/geometry.h"

namespace gullywump {

/// A picture that the game has asked for. Its pixels are the renderer's business.
struct Picture {
    std::string name;
    Path file;
    Path doubleSizeFile;  ///< The "@2" variant.
    Size naturalSize;
};

/// The pictures on disk, by file name.
class Pictures {
public:
    explicit Pictures(Path folder) : folder_(std::move(folder)) {}

    /// Throws AssetError if the picture is missing, so that a game with no window notices too.
    const Picture& get(std::string_view name);

private:
    Path folder_;
    std::map<std::string, Picture, std::less<>> known_;
};

}  // namespace gullywump
