#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/files.h"
#include "engine/core/geometry.h"

struct SDL_Surface;

namespace gullywump {

/// Text is drawn twice: its rim, which is the letters made fatter, and then the letters.
enum class TextLayer { rim, letters };

/// One typeface. It measures the same at every window size, so layout never depends on the window.
class Font {
public:
    /// Throws AssetError if the file is no font.
    explicit Font(Path file);
    ~Font();

    /// The box of one line of text, in logical units.
    Size measure(const std::string& text, float size);

    /// White letters, `pixelSize` being the text's size times the pixels to a unit. The caller
    /// frees the surface. None where the text has no width at that size, as a blank has in a tiny
    /// window; throws if it cannot be drawn.
    SDL_Surface* rasterise(const std::string& text, float pixelSize, TextLayer layer);

private:
    struct Faces;
    std::unique_ptr<Faces> faces_;
};

/// The typefaces, by the names that the game knows them by.
class Fonts {
public:
    void add(const std::string& name, const Path& file);
    Font& get(const std::string& name) { return *byName_.at(name); }

private:
    std::map<Path, Font> byFile_;
    std::map<std::string, Font*> byName_;
};

}  // namespace gullywump
