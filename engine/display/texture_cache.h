#pragma once

#include <map>
#include <tuple>

#include "engine/display/fonts.h"
#include "engine/display/opaque_hull.h"
#include "engine/display/pictures.h"
#include "engine/host/sdl.h"

namespace gullywump {

/// Pictures and rendered texts, kept on the graphics card, or in memory for painting on the CPU,
/// while they are in use.
class TextureCache {
public:
    struct Entry {
        SdlPointer<SDL_Texture> texture;
        SdlPointer<SDL_Surface> pixels;  ///< ARGB8888, for painting on the CPU.
        bool blends = true;
        Size size;  ///< In pixels.
        OpaqueHull opaque;
        long serial = 0;  ///< No two uploads share one.
        long lastUsed = 0;
    };

    /// Without a renderer, pictures are kept as pixels for painting on the CPU.
    explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}

    const Entry& picture(const Picture& picture, bool doubleSize);
    /// Of no size where the text has no width at that size.
    const Entry& text(Font& font, const std::string& text, float pixelSize, TextLayer layer);

    /// Once per drawn frame: drops old texts, and the pictures that have waited longest while
    /// those held are over a bound.
    void age();
    void clear();

private:
    Entry upload(SDL_Surface& surface);

    SDL_Renderer* renderer_;
    long drawnFrames_ = 0;
    long uploads_ = 0;
    double pictureBytes_ = 0;
    std::map<std::pair<const Picture*, bool>, Entry> pictures_;
    std::map<std::tuple<const Font*, float, TextLayer, std::string>, Entry, std::less<>> texts_;
};

}  // namespace gullywump
