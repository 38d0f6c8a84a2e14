#include "engine/display/texture_cache.h"

namespace gullywump {
namespace {

constexpr long textLifetime = 30;  // In drawn frames.

// Enough for the pictures of any one scene, so that only those of scenes gone by make way.
constexpr double pictureBytesHeld = 64e6;

double bytesOf(const TextureCache::Entry& entry) {
    return 4.0 * entry.size.width * entry.size.height;
}

}  // namespace

const TextureCache::Entry& TextureCache::picture(const Picture& picture, bool doubleSize) {
    Entry& entry = pictures_[{&picture, doubleSize}];
    if (entry.serial == 0) {
        entry = upload(*loadSurface(doubleSize ? picture.doubleSizeFile : picture.file));
        pictureBytes_ += bytesOf(entry);
    }
    entry.lastUsed = drawnFrames_;
    return entry;
}

const TextureCache::Entry& TextureCache::text(Font& font, const std::string& text, float pixelSize,
                                              TextLayer layer) {
    // Found without copying the text, which may be too long to copy without allocating.
    auto found = texts_.find(std::tuple{&font, pixelSize, layer, std::string_view(text)});
    if (found == texts_.end()) {
        const SdlPointer<SDL_Surface> letters(font.rasterise(text, pixelSize, layer));
        found = texts_
                    .emplace(std::tuple{&font, pixelSize, layer, text},
                             letters ? upload(*letters) : Entry{.serial = ++uploads_})
                    .first;
    }
    found->second.lastUsed = drawnFrames_;
    return found->second;
}

TextureCache::Entry TextureCache::upload(SDL_Surface& surface) {
    Entry entry{.size = {static_cast<float>(surface.w), static_cast<float>(surface.h)},
                .opaque = opaqueHullOf(surface),
                .serial = ++uploads_};
    if (renderer_ != nullptr) {
        entry.texture = require(SDL_CreateTextureFromSurface(renderer_, &surface), "cannot draw");
        SDL_SetTextureScaleMode(entry.texture.get(), SDL_ScaleModeLinear);
    } else {
        // As SDL's renderers judge whether a picture blends.
        entry.blends = surface.format->Amask != 0 || SDL_HasColorKey(&surface) == SDL_TRUE;
        entry.pixels =
            require(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_ARGB8888, 0), "cannot draw");
    }
    return entry;
}

void TextureCache::age() {
    ++drawnFrames_;
    std::erase_if(texts_, [this](const auto& each) {
        return drawnFrames_ - each.second.lastUsed > textLifetime;
    });
    // The pictures that have waited longest go first, but never one that was drawn last frame.
    while (pictureBytes_ > pictureBytesHeld) {
        const auto oldest = std::ranges::min_element(
            pictures_, {}, [](const auto& each) { return each.second.lastUsed; });
        if (oldest == pictures_.end() || oldest->second.lastUsed >= drawnFrames_ - 1) break;
        pictureBytes_ -= bytesOf(oldest->second);
        pictures_.erase(oldest);
    }
}

void TextureCache::clear() {
    pictures_.clear();
    pictureBytes_ = 0;
    texts_.clear();
}

}  // namespace gullywump
