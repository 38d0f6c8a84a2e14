/*
 * Opens a typeface through SDL_ttf and keeps what is costly to make: faces by pixel size and
 * layer, and the widths of texts. Measuring goes through one face of a fixed size and scales the
 * result, while drawing opens a face at the size wanted on screen. Both reach their face through
 * `Faces::at`, which opens it on first use.
 */
#include "engine/display/fonts.h"

#include <SDL_ttf.h>

#include <unordered_map>

#include "engine/host/sdl.h"

namespace gullywump {
namespace {

// The display font is a wide one: drawn at its nominal size, captions would not fit by the hero.
constexpr float letterScale = 0.76F;
constexpr float lineHeight = 1.28F;
constexpr int lettersPerRim = 16;

constexpr int measuringSize = 96;
constexpr std::size_t mostFaces = 32;  // Resizing the window asks for ever new sizes.
constexpr std::size_t mostWidths = 512;

}  // namespace

struct Font::Faces {
    using Face = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

    explicit Faces(Path path) : file(std::move(path)) { TTF_Init(); }
    // The faces must close before SDL_ttf shuts down, and members are only destroyed after this
    // body, so the map is emptied by hand.
    ~Faces() {
        bySize.clear();
        TTF_Quit();
    }

    // The pointer is good only until the next call, which may empty the map and close the face.
    // The layer is part of the key because the outline is a setting of the face itself.
    TTF_Font* at(int pixels, TextLayer layer = TextLayer::letters) {
        if (bySize.size() > mostFaces) bySize.clear();
        auto& face = bySize.try_emplace({pixels, layer}, nullptr, TTF_CloseFont).first->second;
        if (face) return face.get();

        SDL_RWops* source = openToRead(file);
        // The 1 hands `source` to SDL_ttf, which closes it even where opening fails.
        face.reset(source != nullptr ? TTF_OpenFontRW(source, 1, pixels) : nullptr);
        if (!face) throw AssetError(file, TTF_GetError());
        TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
        // A face of 40 pixels gets an outline of 40 / 16 + 1 = 3 pixels; the 1 keeps a rim on the
        // smallest.
        if (layer == TextLayer::rim) TTF_SetFontOutline(face.get(), pixels / lettersPerRim + 1);
        return face.get();
    }

    Path file;
    std::map<std::pair<int, TextLayer>, Face> bySize;
    std::unordered_map<std::string, int> widths;
};

Font::Font(Path file) : faces_(std::make_unique<Faces>(std::move(file))) {
    faces_->at(measuringSize);
}

Font::~Font() = default;

// A text 480 pixels wide at the measuring size, asked for at size 20, is 480 * 20 * 0.76 / 96 = 76
// units wide and 25.6 high. The kept width holds for any size, so the text alone is the key.
Size Font::measure(const std::string& text, float size) {
    if (faces_->widths.size() >= mostWidths) faces_->widths.clear();
    const auto [width, isNew] = faces_->widths.try_emplace(text);
    if (isNew) TTF_SizeUTF8(faces_->at(measuringSize), text.c_str(), &width->second, nullptr);
    return {static_cast<float>(width->second) * size * letterScale / measuringSize,
            size * lineHeight};
}

SDL_Surface* Font::rasterise(const std::string& text, float pixelSize, TextLayer layer) {
    const int pixels = std::max(1, static_cast<int>(std::lround(pixelSize * letterScale)));
    TTF_Font* face = faces_->at(pixels, layer);
    // A blank, or any text a pixel tall, may have no width, and SDL_ttf cannot draw that.
    int width = 0;
    int height = 0;
    if (TTF_SizeUTF8(face, text.c_str(), &width, &height) == 0 && (width <= 0 || height <= 0)) {
        return nullptr;
    }
    SDL_Surface* letters = TTF_RenderUTF8_Blended(face, text.c_str(), {255, 255, 255, 255});
    if (letters == nullptr)
        throw std::runtime_error(std::string("cannot draw text: ") + TTF_GetError());
    return letters;
}

void Fonts::add(const std::string& name, const Path& file) {
    // Names of the same file share one Font. Entries of a std::map stay where they are as others
    // join, so the pointer holds.
    byName_[name] = &byFile_.try_emplace(file, file).first->second;
}

}  // namespace gullywump
