#include "engine/display/texture_cache.h"

namespace gullywump {
namespace {

// In drawn frames.
constexpr long textLifetime = 30;
constexpr long largePictureLifetime = 120;

constexpr float largePicturePixels = 400 * 400;

}  // namespace

const TextureCache::Entry& TextureCache::picture(const Picture& picture, bool doubleSize) {
    Entry& entry = pictures_[{&picture, doubleSize}];
    if (!entry.texture) {
        entry = upload(*loadSurface(doubleSize ? picture.doubleSizeFile : picture.file));
    }
    entry.lastUsed = drawnFrames_;
    return entry;
}

const TextureCache::Entry& TextureCache::text(Font& font, const std::string& text, float pixelSize,
                                              TextLayer layer) {
    Entry& entry = texts_[{&font, pixelSize, layer, text}];
    if (!entry.texture)
        entry = upload(*require(font.rasterise(text, pixelSize, layer), "cannot draw text"));
    entry.lastUsed = drawnFrames_;
    return entry;
}

TextureCache::Entry TextureCache::upload(SDL_Surface& surface) {
    auto texture = require(SDL_CreateTextureFromSurface(&renderer_, &surface), "cannot draw");
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return {std::move(texture), {static_cast<float>(surface.w), static_cast<float>(surface.h)}};
}

void TextureCache::age() {
    ++drawnFrames_;
    std::erase_if(texts_, [this](const auto& each) {
        return drawnFrames_ - each.second.lastUsed > textLifetime;
    });
    std::erase_if(pictures_, [this](const auto& each) {
        const Entry& entry = each.second;
        return drawnFrames_ - entry.lastUsed > largePictureLifetime &&
               entry.pixels.width * entry.pixels.height > largePicturePixels;
    });
}

void TextureCache::clear() {
    pictures_.clear();
    texts_.clear();
}

}  // namespace gullywump
