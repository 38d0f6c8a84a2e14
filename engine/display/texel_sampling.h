#pragma once

#include "engine/host/sdl.h"

#include <algorithm>
#include <cstdint>

// The painter's samplers: how a picture's texels become the colours of a stretch of pixels.

namespace gullywump::painting {

/// Turned and scaled pictures and triangles are painted a stretch of a row at a time: worked out
/// into a buffer, then painted from it in one go.
constexpr int stretch = 64;

/// A picture's texels (its texture), and the bounds that keep a sampler's reads within it.
struct Picture {
    Picture(const SDL_Surface& pixels, bool blends)
        : texels(static_cast<const std::uint32_t*>(pixels.pixels)), stride(pixels.pitch / 4),
          width(pixels.w), height(pixels.h), blends(blends),
          lastU(std::max<std::int64_t>(0, (std::int64_t{width} - 1) << 16)),
          lastV(std::max<std::int64_t>(0, (std::int64_t{height} - 1) << 16)),
          nextRow(height > 1 ? stride : 0) {}

    const std::uint32_t* row(int y) const {
        return texels + static_cast<std::ptrdiff_t>(y) * stride;
    }

    const std::uint32_t* texels;
    int stride;  ///< In texels.
    int width;
    int height;
    bool blends;
    /// The last column's and row's texel centres, 16.16, in a bilinear sampler's coordinates.
    std::int64_t lastU;
    std::int64_t lastV;
    /// From a texel to the one below it, or 0 on a picture one texel tall, so that a bilinear
    /// sample there mixes the row with itself instead of reading past it.
    int nextRow;
};

/// Part of a span to sample: the texel coordinates of its first pixel's sample, and the step from
/// one pixel to the next (incremental stepping along the span, as a texture mapper walks it), all
/// 16.16.
struct Walk {
    std::int64_t u;
    std::int64_t v;
    std::int64_t du;
    std::int64_t dv;
    int length;
};

/// Where each pixel of a walk along a row of the picture falls across it, for bilinear sampling
/// with clamp to edge: the texel on its left, and how far toward the next out of 256. The same for
/// every row of an upright picture, so worked out once for a band of rows.
struct Across {
    /// Whether it was worked out for a walk with these steps across.
    bool isFor(const Walk& along) const {
        return along.u == u && along.du == du && along.length == length;
    }

    void workOut(const Picture& picture, const Walk& along);

    std::int64_t u = 0;
    std::int64_t du = 0;
    int length = 0;
    /// The texels that the walk reads, [first, last].
    int first = 0;
    int last = 0;
    /// Each pixel's left texel, in lanes from `first`'s.
    int left[stretch];
    /// Each pixel's weight of its right texel, in each of its four lanes.
    alignas(16) std::uint16_t toward[4 * stretch];
};

/// Nearest-neighbour sampling, or bilinear sampling that falls on texel centres: each pixel takes
/// the texel that its sample lands in.
void sampleNearest(const Picture& picture, const Walk& along, std::uint32_t* samples);

/// Bilinear sampling with clamp to edge, as GL does: samples short of the last column's or row's
/// texel centre mix four texels, and those at or beyond it the edge texels alone. A sample amid
/// four clear texels may come out clear with some colour instead of clear black, and is painted
/// the same.
void sampleBilinear(const Picture& picture, const Walk& along, std::uint32_t* samples);

/// Bilinear sampling along a walk that keeps to one row of the picture, as an upright or half
/// turned picture's does, and steps at most a texel a pixel, as when scaled up: each texel that it
/// passes is mixed down once, not once for every pixel beside it (row reuse), then each pixel
/// mixes the two beside it across, two pixels a step. The sums are `bilinear`'s, so the colours
/// are too, but for a clear texel all round, which comes out clear with some colour instead of
/// clear black, and is painted the same.
void sampleBilinearAlongRow(const Picture& picture, const Walk& along, const Across& across,
                            std::uint32_t* samples);

}  // namespace gullywump::painting
