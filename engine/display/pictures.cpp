#include "engine/display/pictures.h"

#include "engine/host/sdl.h"

namespace gullywump {

const Picture& Pictures::get(std::string_view name) {
    if (const auto found = known_.find(name); found != known_.end()) return found->second;

    const Path file = folder_ / name;
    const Path doubleSizeFile = folder_ / (file.stem().string() + "@2" + file.extension().string());
    const auto surface = loadSurface(file);
    if (std::error_code error; !is_regular_file(doubleSizeFile, error)) {
        throw AssetError(doubleSizeFile, "no such file");
    }
    const Size size{static_cast<float>(surface->w), static_cast<float>(surface->h)};
    return known_.emplace(name, Picture{std::string(name), file, doubleSizeFile, size})
        .first->second;
}

}  // namespace gullywump
