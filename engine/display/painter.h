#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/display/colour.h"
#include "engine/display/opaque_hull.h"
#include "engine/host/sdl.h"

namespace gullywump {

/// Beyond this, a place or a corner is taken for nonsense and left unpainted.
constexpr float farthestPainted = 1 << 24;

/// Paints pictures and coloured triangles into 32-bit pixels on the CPU, as the graphics card
/// would through SDL's renderer, for where there is no graphics card and its emulation costs far
/// more.
class Painter {
public:
    /// Whether the canvas holds 32 bits a pixel, XRGB8888 (SDL_PIXELFORMAT_RGB888) or ARGB8888,
    /// as the painter needs.
    static bool canPaint(const SDL_Surface& canvas);

    /// `canvas` is one that `canPaint`; its top byte is neither read nor kept meaningful.
    explicit Painter(SDL_Surface& canvas);
    /// Paints only the rows [firstRow, endRow) of the canvas, as if the rest were not there, so
    /// that painters of other rows may paint beside it at once.
    Painter(SDL_Surface& canvas, int firstRow, int endRow);

    /// Later drawing stays within `clip`, or anywhere on the canvas when it is null. Says whether
    /// any of the canvas is left to paint, within the rows of its own.
    bool clip(const SDL_Rect* clip);

    /// All the canvas within the clip.
    void fill(Colour colour);

    /// The pixels within the clip, row by row, into `pixels`.
    void copyOut(std::vector<std::uint32_t>& pixels) const;
    /// Puts back, within the same clip, what `copyOut` took. False for pixels of another size of
    /// clip; of another clip of the same size, they are put back all the same.
    [[nodiscard]] bool copyIn(const std::vector<std::uint32_t>& pixels);
    /// The pixels within the clip from `other`, a canvas of the same size and kind.
    void copyFrom(const SDL_Surface& other);

    /// Like SDL_RenderCopyExF(renderer, texture, nullptr, &place, degrees, nullptr, SDL_FLIP_NONE)
    /// with the texture's colour mod tint.red/green/blue and alpha mod tint.alpha.
    /// `pixels` are SDL_PIXELFORMAT_ARGB8888 (straight, not premultiplied, alpha). `blends` is
    /// false for a picture without an alpha channel, which SDL draws with SDL_BLENDMODE_NONE
    /// (alpha mod then has no effect); true means SDL_BLENDMODE_BLEND. `isSharp` means nearest
    /// sampling; otherwise bilinear sampling with clamp to edge, as GL does. Either way `place`
    /// may be fractional, scaled and turned (degrees clockwise on screen, about the centre of
    /// `place`); unturned and unscaled on whole pixels, texel for pixel, the picture is copied or
    /// blended row by row. `opaque`, if given, holds every texel that is not wholly transparent:
    /// pixels that could only sample beyond it are left as they are, which is what blending
    /// nothing over them would make of them.
    void picture(const SDL_Surface& pixels, bool blends, const SDL_FRect& place, float degrees,
                 Colour tint, bool isSharp, const OpaqueHull* opaque = nullptr);

    /// Like SDL_RenderGeometry(renderer, nullptr, corners, n, indices, m) with the draw blend mode
    /// SDL_BLENDMODE_BLEND: each triangle filled with its corners' colours interpolated across it.
    void triangles(std::span<const SDL_Vertex> corners, std::span<const int> indices);

private:
    struct Source;

    void texelForPixel(const Source& source, int x, int y);
    template <bool isSmooth>
    void mapped(const Source& source, const SDL_FRect& place, float degrees,
                const OpaqueHull* opaque);
    void triangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c);

    std::uint32_t* row(int y) const { return pixels_ + static_cast<std::ptrdiff_t>(y) * stride_; }

    std::uint32_t* pixels_;
    int stride_;  ///< In pixels.
    int width_;
    int firstRow_;
    int endRow_;
    SDL_Rect clip_;
};

}  // namespace gullywump
