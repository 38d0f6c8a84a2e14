#include "engine/display/painter.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <optional>

namespace gullywump {
namespace {

// Run for every pixel, so inlined whatever the compiler would choose.
#define PER_PIXEL [[gnu::always_inline]] inline

constexpr std::uint32_t opaque = 0xFF000000;

/// Two pixels, a channel in each 16 bits, for arithmetic on all eight channels at once.
using Pair = std::uint16_t __attribute__((vector_size(16)));
using PairBytes = std::uint8_t __attribute__((vector_size(8)));

PER_PIXEL Pair widen(const std::uint32_t* two) {
    PairBytes bytes;
    std::memcpy(&bytes, two, sizeof bytes);
    return __builtin_convertvector(bytes, Pair);
}

PER_PIXEL void store(Pair pair, std::uint32_t* two) {
    const auto bytes = __builtin_convertvector(pair, PairBytes);
    std::memcpy(two, &bytes, sizeof bytes);
}

/// x / 255, rounded, in each lane, for any x up to 255 × 255.
PER_PIXEL Pair divide255(Pair x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

/// Paints colours with straight (not premultiplied) alpha over the canvas, the "over" blend
/// colour × alpha + canvas × (255 − alpha), exactly rounded; or onto it, a plain copy, when
/// `blends` is false. Tinted (and faded) first by `tint`, the colour and alpha mod, when
/// `isTinted`.
template <bool blends, bool isTinted>
void paintRun(const std::uint32_t* from, std::uint32_t* to, int count, Pair tint) {
    const auto two = [&](const std::uint32_t* source, std::uint32_t* target) {
        Pair colour = widen(source);
        if constexpr (isTinted) colour = divide255(colour * tint);
        if constexpr (blends) {
            const Pair alpha = __builtin_shufflevector(colour, colour, 3, 3, 3, 3, 7, 7, 7, 7);
            colour = divide255(colour * alpha + widen(target) * (255 - alpha));
        }
        store(colour, target);
    };
    constexpr int run = 8;
    int i = 0;
    for (; i + run <= count; i += run) {
        if constexpr (blends) {
            std::uint32_t seen = 0;
            for (int k = 0; k < run; ++k) seen |= from[i + k];
            if (seen >> 24 == 0) continue;  // Clear, as most of a picture's margin is.
        }
        for (int k = 0; k < run; k += 2) two(from + i + k, to + i + k);
    }
    for (; i + 2 <= count; i += 2) two(from + i, to + i);
    if (i < count) {
        const std::uint32_t source[] = {from[i], 0};
        std::uint32_t target[] = {to[i], 0};
        two(source, target);
        to[i] = target[0];
    }
}

void copyRun(const std::uint32_t* from, std::uint32_t* to, int count, Pair /*tint*/) {
    std::memcpy(to, from, count * sizeof(std::uint32_t));
}

/// 16.16 fixed point.
constexpr double one = 65536;

/// Rounded to fixed point, for values well within its range.
std::int64_t fixed(double value) {
    return static_cast<std::int64_t>(std::floor(value * one + 0.5));
}

/// Beyond this, a place or a corner is taken for nonsense and left undrawn.
constexpr float far = 1 << 24;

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

/// Bilinear sampling of straight (not premultiplied) colours, as GL filters a texture: the picture
/// at a point between four texels, from `near` the nearest above and to the left, mixed first
/// down, `down` out of 256 toward the row below, then `across` toward the column to the right. On
/// a picture one texel wide, both of a row's texels are the one.
template <bool isWide>
PER_PIXEL std::uint32_t bilinear(const std::uint32_t* near, int nextRow, unsigned across,
                                 unsigned down, bool blends) {
    // Clear all round, as much of a turned picture's margin is: nothing to mix, nor to blend.
    if constexpr (isWide) {
        if (blends && ((near[0] | near[1] | near[nextRow] | near[nextRow + 1]) >> 24) == 0) {
            return 0;
        }
    }
    // Each pair read whole, as two reads gathered in memory would stall the one that follows.
    const auto pair = [](const std::uint32_t* left) {
        if constexpr (isWide) {
            return widen(left);
        } else {
            const std::uint32_t both[] = {*left, *left};
            return widen(both);
        }
    };
    const auto up = static_cast<std::uint16_t>(256 - down);
    const Pair column =
        (pair(near) * up + pair(near + nextRow) * static_cast<std::uint16_t>(down) + 128) >> 8;
    const auto left = static_cast<std::uint16_t>(256 - across);
    const auto right = static_cast<std::uint16_t>(across);
    const Pair sides = column * Pair{left, left, left, left, right, right, right, right};
    std::uint32_t both[2];
    store((sides + __builtin_shufflevector(sides, sides, 4, 5, 6, 7, 0, 1, 2, 3) + 128) >> 8, both);
    return both[0];
}

/// Clamp to edge, for a bilinear sample at `at` (16.16, already clamped to [0, last]): the texel
/// before it and how far toward the next, out of 256. At the last texel's centre it takes the one
/// before and all of the last, so that it never reads the texel past the edge.
struct Between {
    Between(std::int64_t at, std::int64_t last)
        : texel(static_cast<int>(at >> 16)), toward(static_cast<unsigned>(at >> 8 & 0xFF)) {
        if (at == last && last > 0) {
            --texel;
            toward = 256;
        }
    }

    int texel;
    unsigned toward;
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

/// The pixels [head, tail) of a walk whose samples lie within [0, highU] x [0, highV] and need no
/// clamp to the edge. A walk is straight, so they lie together, and the rest are before and after.
struct Inner {
    int head;
    int tail;
};

/// Visits with `clamped` the samples of a walk beyond its inner ones, their coordinates clamped to
/// [0, edgeU] x [0, edgeV], and says which are inner.
template <class Clamped>
PER_PIXEL Inner clampOutside(const Walk& walk, std::int64_t highU, std::int64_t highV,
                             std::int64_t edgeU, std::int64_t edgeV, Clamped clamped) {
    const auto isInner = [&](int i) {
        const std::int64_t u = walk.u + i * walk.du;
        const std::int64_t v = walk.v + i * walk.dv;
        return u >= 0 && u <= highU && v >= 0 && v <= highV;
    };
    const auto clamp = [&](int i) {
        clamped(i, std::clamp<std::int64_t>(walk.u + i * walk.du, 0, edgeU),
                std::clamp<std::int64_t>(walk.v + i * walk.dv, 0, edgeV));
    };
    int head = 0;
    while (head < walk.length && !isInner(head)) clamp(head++);
    int tail = walk.length;
    while (tail > head && !isInner(tail - 1)) clamp(--tail);
    return {head, tail};
}

/// Visits the samples of a walk: `inner` those within [0, highU] x [0, highV], and `clamped` the
/// rest, as `clampOutside` does.
template <class Inner, class Clamped>
PER_PIXEL void walk(const Walk& walk, std::int64_t highU, std::int64_t highV, std::int64_t edgeU,
                    std::int64_t edgeV, Inner inner, Clamped clamped) {
    const auto [head, tail] = clampOutside(walk, highU, highV, edgeU, edgeV, clamped);
    std::int64_t u = walk.u + head * walk.du;
    std::int64_t v = walk.v + head * walk.dv;
    for (int i = head; i < tail; ++i, u += walk.du, v += walk.dv) inner(i, u, v);
}

/// Nearest-neighbour sampling, or bilinear sampling that falls on texel centres: each pixel takes
/// the texel that its sample lands in.
void sampleNearest(const Picture& picture, const Walk& along, std::uint32_t* samples) {
    const auto take = [&](int i, std::int64_t u, std::int64_t v) {
        samples[i] = picture.row(static_cast<int>(v >> 16))[u >> 16];
    };
    const std::int64_t edgeU = picture.lastU | 0xFFFF;
    const std::int64_t edgeV = picture.lastV | 0xFFFF;
    walk(along, edgeU, edgeV, edgeU, edgeV, take, take);
}

/// A Pair of `one` in each lane of the first pixel and `other` in each of the second.
PER_PIXEL Pair eachOf(std::int64_t one, std::int64_t other) {
    const auto a = static_cast<std::uint16_t>(one);
    const auto b = static_cast<std::uint16_t>(other);
    return Pair{a, a, a, a, b, b, b, b};
}

/// The first texel of each of two Pairs, and the second.
PER_PIXEL Pair firsts(Pair one, Pair other) {
    return __builtin_shufflevector(one, other, 0, 1, 2, 3, 8, 9, 10, 11);
}
PER_PIXEL Pair seconds(Pair one, Pair other) {
    return __builtin_shufflevector(one, other, 4, 5, 6, 7, 12, 13, 14, 15);
}

/// Two pixels mixed across at once, the last step of bilinear sampling: from their left texels
/// (one pixel's in the low lanes, the other's in the high) and their right, `toward` the right out
/// of 256. The same sums as `bilinear`'s.
PER_PIXEL void mixAcross(Pair lefts, Pair rights, Pair toward, std::uint32_t* two) {
    store((lefts * (256 - toward) + rights * toward + 128) >> 8, two);
}

/// `bilinear` for two pixels at once, neither of whose samples needs the clamp to the edge, on a
/// picture more than a texel wide: each step works on both. `across` and `down` are their
/// weights, out of 256, each pixel's in its own lanes.
PER_PIXEL void bilinearTwo(const Picture& picture, std::int64_t u, std::int64_t v,
                           std::int64_t nextU, std::int64_t nextV, Pair across, Pair down,
                           std::uint32_t* two) {
    const std::uint32_t* one = picture.row(static_cast<int>(v >> 16)) + (u >> 16);
    const std::uint32_t* other = picture.row(static_cast<int>(nextV >> 16)) + (nextU >> 16);
    const int below = picture.nextRow;
    const Pair upperOne = widen(one);
    const Pair upperOther = widen(other);
    const Pair lowerOne = widen(one + below);
    const Pair lowerOther = widen(other + below);
    if (picture.blends) {
        const Pair seen = upperOne | upperOther | lowerOne | lowerOther;
        if ((seen[3] | seen[7]) == 0) {
            two[0] = two[1] = 0;  // Clear all round, as in `bilinear`.
            return;
        }
    }
    const Pair up = 256 - down;
    const Pair lefts =
        (firsts(upperOne, upperOther) * up + firsts(lowerOne, lowerOther) * down + 128) >> 8;
    const Pair rights =
        (seconds(upperOne, upperOther) * up + seconds(lowerOne, lowerOther) * down + 128) >> 8;
    mixAcross(lefts, rights, across, two);
}

/// Bilinear sampling with clamp to edge, as GL does: samples short of the last column's or row's
/// texel centre mix four texels, and those at or beyond it the edge texels alone.
template <bool isWide>
void sampleBilinear(const Picture& picture, const Walk& along, std::uint32_t* samples) {
    const auto take = [&](int i, std::int64_t u, std::int64_t v) {
        samples[i] = bilinear<isWide>(picture.row(static_cast<int>(v >> 16)) + (u >> 16),
                                      picture.nextRow, static_cast<unsigned>(u >> 8 & 0xFF),
                                      static_cast<unsigned>(v >> 8 & 0xFF), picture.blends);
    };
    const auto takeEdge = [&](int i, std::int64_t u, std::int64_t v) {
        const Between across(u, picture.lastU);
        const Between down(v, picture.lastV);
        samples[i] = bilinear<isWide>(picture.row(down.texel) + across.texel, picture.nextRow,
                                      across.toward, down.toward, picture.blends);
    };
    const std::int64_t highU = std::max<std::int64_t>(0, picture.lastU - 1);
    const std::int64_t highV = std::max<std::int64_t>(0, picture.lastV - 1);
    if constexpr (isWide) {
        const auto [head, tail] =
            clampOutside(along, highU, highV, picture.lastU, picture.lastV, takeEdge);
        std::int64_t u = along.u + head * along.du;
        std::int64_t v = along.v + head * along.dv;
        // The weights, bits 8 to 15 of u and v, stepped in 16-bit lanes, where a carry out of
        // them is lost as it should be.
        Pair acrossBits = eachOf(u, u + along.du);
        Pair downBits = eachOf(v, v + along.dv);
        const Pair acrossStep = eachOf(2 * along.du, 2 * along.du);
        const Pair downStep = eachOf(2 * along.dv, 2 * along.dv);
        int i = head;
        for (; i + 2 <= tail; i += 2, u += 2 * along.du, v += 2 * along.dv) {
            bilinearTwo(picture, u, v, u + along.du, v + along.dv, acrossBits >> 8, downBits >> 8,
                        samples + i);
            acrossBits += acrossStep;
            downBits += downStep;
        }
        if (i < tail) take(i, u, v);
    } else {
        walk(along, highU, highV, picture.lastU, picture.lastV, take, takeEdge);
    }
}

/// Where each pixel of a walk along a row of the picture falls across it, for bilinear sampling
/// with clamp to edge: the texel on its left, and how far toward the next out of 256. The same for
/// every row of an upright picture, so worked out once for a band of rows.
struct Across {
    /// Whether it was worked out for a walk with these steps across.
    bool isFor(const Walk& along) const {
        return along.u == u && along.du == du && along.length == length;
    }

    void workOut(const Picture& picture, const Walk& along) {
        u = along.u;
        du = along.du;
        length = along.length;
        for (int i = 0; i < length; ++i) {
            const Between between(std::clamp<std::int64_t>(u + i * du, 0, picture.lastU),
                                  picture.lastU);
            left[i] = between.texel;
            std::fill_n(toward + 4 * i, 4, static_cast<std::uint16_t>(between.toward));
        }
        first = std::min(left[0], left[length - 1]);
        last = std::max(left[0], left[length - 1]) + 1;
        for (int i = 0; i < length; ++i) left[i] = 4 * (left[i] - first);
    }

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

/// Bilinear sampling along a walk that keeps to one row of the picture, as an upright or half
/// turned picture's does, and steps at most a texel a pixel, as when scaled up: each texel that it
/// passes is mixed down once, not once for every pixel beside it (row reuse), then each pixel
/// mixes the two beside it across, two pixels a step. The sums are `bilinear`'s, so the colours
/// are too, but for a clear texel all round, which comes out clear with some colour instead of
/// clear black, and is painted the same.
void sampleBilinearAlongRow(const Picture& picture, const Walk& along, const Across& across,
                            std::uint32_t* samples) {
    const Between down(std::clamp<std::int64_t>(along.v, 0, picture.lastV), picture.lastV);
    const std::uint32_t* upper = picture.row(down.texel);
    const std::uint32_t* lower = upper + picture.nextRow;
    const auto up = static_cast<std::uint16_t>(256 - down.toward);
    const auto below = static_cast<std::uint16_t>(down.toward);
    const int lastTexel = picture.width - 1;

    // Each texel mixed down into four lanes, two texels to a Pair; on a picture one texel wide,
    // the texel beside the last is the last again, as `bilinear` takes it.
    alignas(16) std::uint16_t columns[(stretch + 8) * 4];
    Pair seen{};
    const auto mixDown = [&](Pair upperPair, Pair lowerPair, int texel) {
        seen |= upperPair | lowerPair;
        const Pair mixed = (upperPair * up + lowerPair * below + 128) >> 8;
        std::memcpy(columns + 4 * (texel - across.first), &mixed, sizeof mixed);
    };
    int texel = across.first;
    for (; texel + 1 <= std::min(across.last, lastTexel); texel += 2) {
        mixDown(widen(upper + texel), widen(lower + texel), texel);
    }
    for (; texel <= across.last; ++texel) {
        const int within = std::min(texel, lastTexel);
        const std::uint32_t upperTwo[] = {upper[within], upper[within]};
        const std::uint32_t lowerTwo[] = {lower[within], lower[within]};
        mixDown(widen(upperTwo), widen(lowerTwo), texel);
    }
    // Clear throughout, as much of a picture's margin is: nothing to mix, and nothing to paint.
    if (picture.blends && (seen[3] | seen[7]) == 0) {
        std::fill_n(samples, along.length, 0);
        return;
    }

    // Each pixel's pair of texels, left in the low lanes and right in the high.
    const auto texelsBeside = [&](int i) {
        Pair pair;
        std::memcpy(&pair, columns + across.left[i], sizeof pair);
        return pair;
    };
    int i = 0;
    for (; i + 2 <= along.length; i += 2) {
        const Pair one = texelsBeside(i);
        const Pair other = texelsBeside(i + 1);
        Pair toward;
        std::memcpy(&toward, across.toward + 4 * i, sizeof toward);
        mixAcross(firsts(one, other), seconds(one, other), toward, samples + i);
    }
    if (i < along.length) {
        const Pair pair = texelsBeside(i);
        std::uint32_t two[2];
        mixAcross(firsts(pair, pair), seconds(pair, pair),
                  eachOf(across.toward[4 * i], across.toward[4 * i]), two);
        samples[i] = two[0];
    }
}

/// A turn by `degrees` clockwise on screen, exact for quarter turns so that their texels fall on
/// pixels.
struct Turn {
    explicit Turn(float degrees) {
        const double quarters = degrees / 90.0;
        if (quarters == std::round(quarters)) {
            const int quarter = (static_cast<int>(std::fmod(quarters, 4.0)) + 4) % 4;
            constexpr double sines[] = {0, 1, 0, -1};
            sine = sines[quarter];
            cosine = sines[(quarter + 1) % 4];
        } else {
            const double radians = degrees * std::numbers::pi / 180;
            sine = std::sin(radians);
            cosine = std::cos(radians);
        }
    }

    double sine = 0;
    double cosine = 1;
};

/// Narrows the pixels [first, end) of a row to those whose centre x + 0.5 has
/// 0 <= slope × (x + 0.5) + offset < limit: a centre on a picture's left or top edge is in, one on
/// its right or bottom edge out (the top-left fill rule), so that pictures side by side share no
/// pixel and leave none out.
void narrow(double slope, double offset, double limit, double& first, double& end) {
    if (std::abs(slope) < 1e-9) {
        if (!(offset >= 0 && offset < limit)) end = first;
        return;
    }
    const double atZero = -offset / slope - 0.5;
    const double atLimit = (limit - offset) / slope - 0.5;
    if (slope > 0) {
        first = std::max(first, std::ceil(atZero));
        end = std::min(end, std::ceil(atLimit));
    } else {
        first = std::max(first, std::floor(atLimit) + 1);
        end = std::min(end, std::floor(atZero) + 1);
    }
}

/// The inverse mapping of a placed picture, from the canvas back into texel space: a point (x, y)
/// of the canvas, turned back about the place's centre and scaled, lands at texel coordinates
/// u = uX x + uY y + uAt and v = vX x + vY y + vAt, where texel centres lie at half a texel.
struct TexelMapping {
    TexelMapping(const SDL_FRect& place, const Turn& turn, int texelsAcross, int texelsDown)
        : centreY(place.y + place.h / 2.0), scaleU(texelsAcross / static_cast<double>(place.w)),
          scaleV(texelsDown / static_cast<double>(place.h)), uX(turn.cosine * scaleU),
          uY(turn.sine * scaleU), vX(-turn.sine * scaleV), vY(turn.cosine * scaleV),
          reachY((std::abs(turn.sine) * place.w + std::abs(turn.cosine) * place.h) / 2) {
        const double width = place.w;
        const double height = place.h;
        const double centreX = place.x + width / 2;
        uAt = (width / 2 - centreX * turn.cosine - centreY * turn.sine) * scaleU;
        vAt = (height / 2 + centreX * turn.sine - centreY * turn.cosine) * scaleV;
    }

    /// Too thin to sample between its edges.
    bool isTooThin() const { return scaleU > far || scaleV > far; }

    double centreY;
    double scaleU;
    double scaleV;
    double uX;
    double uY;
    double vX;
    double vY;
    /// How far above and below its centre the turned place reaches.
    double reachY;
    double uAt = 0;
    double vAt = 0;
};

/// The run of a row's pixels [start, end) whose centres land within a picture, and its first
/// pixel's texel coordinates, 16.16, as a sampler reads them.
struct Span {
    int y;
    int start;
    int end;
    std::int64_t u;
    std::int64_t v;
    /// Every sample falls on a texel centre, or the picture is sharp: nearest-neighbour sampling.
    bool isOnTexels;
};

/// The span of row `y` within `clip` that a picture `texelsAcross` by `texelsDown` covers, if any.
/// `half` is the half texel that bilinear sampling takes off, to read between texel centres.
std::optional<Span> spanOf(const TexelMapping& mapping, int y, const SDL_Rect& clip,
                           int texelsAcross, int texelsDown, double half) {
    const double centre = y + 0.5;
    const double uOffset = mapping.uY * centre + mapping.uAt;
    const double vOffset = mapping.vY * centre + mapping.vAt;
    double first = clip.x;
    double end = clip.x + clip.w;
    narrow(mapping.uX, uOffset, texelsAcross, first, end);
    narrow(mapping.vX, vOffset, texelsDown, first, end);
    if (first >= end) return std::nullopt;
    const double u = std::clamp(mapping.uX * (first + 0.5) + uOffset, -1.0, texelsAcross + 1.0);
    const double v = std::clamp(mapping.vX * (first + 0.5) + vOffset, -1.0, texelsDown + 1.0);
    return Span{
        y,        static_cast<int>(first), static_cast<int>(end), fixed(u - half), fixed(v - half),
        half == 0};
}

/// An edge from `a` to the lower `b`. Both triangles beside an edge make it from the same ends in
/// the same order, so they agree to the bit on where it crosses a row and leave no seam.
struct Edge {
    Edge(const SDL_FPoint& a, const SDL_FPoint& b)
        : x(a.x), y(a.y),
          slope(a.y == b.y ? 0
                           : (static_cast<double>(b.x) - a.x) / (static_cast<double>(b.y) - a.y)) {}

    double crossing(double row) const { return x + (row - y) * slope; }

    double x;
    double y;
    double slope;
};

bool isAbove(const SDL_Vertex* a, const SDL_Vertex* b) {
    return a->position.y < b->position.y ||
           (a->position.y == b->position.y && a->position.x < b->position.x);
}

}  // namespace

struct Painter::Source : Picture {
    Source(const SDL_Surface& pixels, bool blends, Colour tint)
        : Picture(pixels, blends), tint{tint.blue, tint.green, tint.red, tint.alpha,
                                        tint.blue, tint.green, tint.red, tint.alpha} {
        const bool isWhite = tint.red == 255 && tint.green == 255 && tint.blue == 255;
        if (!blends) {
            paint = isWhite ? copyRun : paintRun<false, true>;
        } else {
            paint = isWhite && tint.alpha == 255 ? paintRun<true, false> : paintRun<true, true>;
        }
    }

    Pair tint;
    void (*paint)(const std::uint32_t* from, std::uint32_t* to, int count, Pair tint);
};

bool Painter::canPaint(const SDL_Surface& canvas) {
    const Uint32 format = canvas.format->format;
    return format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888;
}

Painter::Painter(SDL_Surface& canvas)
    : pixels_(static_cast<std::uint32_t*>(canvas.pixels)), stride_(canvas.pitch / 4),
      width_(canvas.w), height_(canvas.h), clip_{0, 0, canvas.w, canvas.h} {}

void Painter::clip(const SDL_Rect* clip) {
    const SDL_Rect whole{0, 0, width_, height_};
    if (clip == nullptr) {
        clip_ = whole;
    } else if (!SDL_IntersectRect(clip, &whole, &clip_)) {
        clip_ = {};
    }
}

void Painter::fill(Colour colour) {
    const std::uint32_t pixel = opaque | static_cast<std::uint32_t>(colour.red) << 16 |
                                static_cast<std::uint32_t>(colour.green) << 8 | colour.blue;
    for (int y = 0; y < height_; ++y) std::fill_n(row(y), width_, pixel);
}

void Painter::picture(const SDL_Surface& pixels, bool blends, const SDL_FRect& place, float degrees,
                      Colour tint, bool isSharp) {
    if (pixels.w <= 0 || pixels.h <= 0 || (blends && tint.alpha == 0)) return;
    const auto isSound = [&](float value) { return std::abs(value) < far; };  // Not NaN either.
    if (!(isSound(place.x) && isSound(place.y) && isSound(place.w) && isSound(place.h) &&
          isSound(degrees) && place.w > 0 && place.h > 0)) {
        return;
    }
    const Source source(pixels, blends, tint);
    // Unscaled on whole pixels, texel for pixel, bilinear sampling falls on texel centres and is a
    // copy too.
    const bool isUpright = degrees == 0 && place.w == static_cast<float>(pixels.w) &&
                           place.h == static_cast<float>(pixels.h) &&
                           place.x == std::floor(place.x) && place.y == std::floor(place.y);
    if (isUpright) {
        upright(source, static_cast<int>(place.x), static_cast<int>(place.y));
    } else if (isSharp) {
        mapped<false>(source, place, degrees);
    } else {
        mapped<true>(source, place, degrees);
    }
}

void Painter::upright(const Source& source, int x, int y) {
    const SDL_Rect place{x, y, source.width, source.height};
    SDL_Rect shown{};
    if (!SDL_IntersectRect(&place, &clip_, &shown)) return;
    const std::uint32_t* from = source.row(shown.y - y) + (shown.x - x);
    std::uint32_t* to = row(shown.y) + shown.x;
    for (int i = 0; i < shown.h; ++i, from += source.stride, to += stride_) {
        source.paint(from, to, shown.w, source.tint);
    }
}

template <bool isSmooth>
void Painter::mapped(const Source& source, const SDL_FRect& place, float degrees) {
    const TexelMapping mapping(place, Turn(degrees), source.width, source.height);
    if (mapping.isTooThin()) return;
    const int top = static_cast<int>(
        std::max<double>(clip_.y, std::ceil(mapping.centreY - mapping.reachY - 0.5)));
    const int bottom = static_cast<int>(
        std::min<double>(clip_.y + clip_.h, std::ceil(mapping.centreY + mapping.reachY - 0.5)));
    const std::int64_t du = fixed(mapping.uX);
    const std::int64_t dv = fixed(mapping.vX);
    const bool stepsWhole = (du & 0xFFFF) == 0 && (dv & 0xFFFF) == 0;
    // Upright or half turned, and scaled up or not at all.
    const bool isAlongRows = dv == 0 && std::abs(du) <= 1 << 16;

    // Taken in bands of rows, a stretch of each at a time, so that a turned picture read down its
    // columns finds them still in the cache.
    constexpr int band = 16;
    Span spans[band];
    std::uint32_t samples[stretch];
    Across across;
    for (int bandTop = top; bandTop < bottom; bandTop += band) {
        int count = 0;
        int left = clip_.x + clip_.w;
        int right = clip_.x;
        for (int y = bandTop; y < std::min(bottom, bandTop + band); ++y) {
            const auto span =
                spanOf(mapping, y, clip_, source.width, source.height, isSmooth ? 0.5 : 0);
            if (!span) continue;
            spans[count] = *span;
            spans[count].isOnTexels |=
                stepsWhole && (span->u & 0xFFFF) == 0 && (span->v & 0xFFFF) == 0;
            left = std::min(left, span->start);
            right = std::max(right, span->end);
            ++count;
        }
        for (int x = left; x < right; x += stretch) {
            for (const Span& span : std::span(spans, count)) {
                const int start = std::max(x, span.start);
                const int length = std::min(x + stretch, span.end) - start;
                if (length <= 0) continue;
                const Walk along{span.u + (start - span.start) * du,
                                 span.v + (start - span.start) * dv, du, dv, length};
                if (span.isOnTexels) {
                    sampleNearest(source, along, samples);
                } else if (isAlongRows) {
                    if (!across.isFor(along)) across.workOut(source, along);
                    sampleBilinearAlongRow(source, along, across, samples);
                } else if (source.width > 1) {
                    sampleBilinear<true>(source, along, samples);
                } else {
                    sampleBilinear<false>(source, along, samples);
                }
                source.paint(samples, row(span.y) + start, length, source.tint);
            }
        }
    }
}

void Painter::triangles(std::span<const SDL_Vertex> corners, std::span<const int> indices) {
    if (indices.empty()) {
        for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
            triangle(corners[i], corners[i + 1], corners[i + 2]);
        }
        return;
    }
    const auto isCorner = [&](int index) {
        return index >= 0 && static_cast<std::size_t>(index) < corners.size();
    };
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const int a = indices[i];
        const int b = indices[i + 1];
        const int c = indices[i + 2];
        if (isCorner(a) && isCorner(b) && isCorner(c)) triangle(corners[a], corners[b], corners[c]);
    }
}

void Painter::triangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
    if (a.color.a == 0 && b.color.a == 0 && c.color.a == 0) return;
    const SDL_Vertex* corner[] = {&a, &b, &c};
    std::sort(corner, corner + 3, isAbove);
    const SDL_FPoint& high = corner[0]->position;
    const SDL_FPoint& middle = corner[1]->position;
    const SDL_FPoint& low = corner[2]->position;
    for (const SDL_FPoint& point : {high, middle, low}) {
        if (!(std::abs(point.x) < far && std::abs(point.y) < far)) return;
    }
    const double x1 = middle.x - high.x;
    const double y1 = middle.y - high.y;
    const double x2 = low.x - high.x;
    const double y2 = low.y - high.y;
    const double area = x1 * y2 - x2 * y1;
    if (area == 0) return;
    // Negative when the middle corner lies left of the edge from the highest to the lowest.
    const bool isLongEdgeRight = area < 0;

    // Each channel is a plane over the canvas: its value at the highest corner, and its slopes.
    struct Plane {
        double at;
        double acrossX;
        double acrossY;
        int step;  ///< Across a pixel, in 8.8 fixed point.
    };
    const auto plane = [&](Uint8 SDL_Color::*channel) {
        const double at = corner[0]->color.*channel;
        const double to1 = corner[1]->color.*channel - at;
        const double to2 = corner[2]->color.*channel - at;
        const double acrossX = (to1 * y2 - to2 * y1) / area;
        return Plane{at, acrossX, (to2 * x1 - to1 * x2) / area,
                     static_cast<int>(std::round(std::clamp(acrossX, -255.0, 255.0) * 256))};
    };
    // In the order of a pixel's bytes: blue, green, red, alpha.
    const Plane planes[] = {plane(&SDL_Color::b), plane(&SDL_Color::g), plane(&SDL_Color::r),
                            plane(&SDL_Color::a)};

    const int top = static_cast<int>(std::max<double>(clip_.y, std::ceil(high.y - 0.5)));
    const int bottom =
        static_cast<int>(std::min<double>(clip_.y + clip_.h, std::ceil(low.y - 0.5)));
    const Edge longSide(high, low);
    const Edge upperSide(high, middle);
    const Edge lowerSide(middle, low);
    std::uint32_t colours[stretch];
    for (int y = top; y < bottom; ++y) {
        const double centre = y + 0.5;
        const double longEdge = longSide.crossing(centre);
        const double shortEdge =
            centre < middle.y ? upperSide.crossing(centre) : lowerSide.crossing(centre);
        const double left = isLongEdgeRight ? shortEdge : longEdge;
        const double right = isLongEdgeRight ? longEdge : shortEdge;
        const int start = static_cast<int>(std::max<double>(clip_.x, std::ceil(left - 0.5)));
        const int end =
            static_cast<int>(std::min<double>(clip_.x + clip_.w, std::ceil(right - 0.5)));
        if (start >= end) continue;

        // Two pixels at a time, each channel in 8.8 fixed point, a half added for rounding, from
        // its exact value at the start of each stretch. Every centre painted lies within the
        // triangle, so its value within the corners'; should rounding carry the far end of the
        // stretch beyond 0 to 255, the step is made to land on it.
        for (int x = start; x < end; x += stretch) {
            const int length = std::min(stretch, end - x);
            Pair value;
            Pair step;
            for (int k = 0; k < 4; ++k) {
                const Plane& p = planes[k];
                const auto at = [&](int column) {
                    const double exact =
                        p.at + p.acrossX * (column + 0.5 - high.x) + p.acrossY * (centre - high.y);
                    return static_cast<int>(std::clamp(exact, 0.0, 255.0) * 256 + 128.5);
                };
                const int first = at(x);
                int across = p.step;
                if (length > 1) {
                    const int reach = first + across * (length - 1);
                    if (reach < 0 || reach >= 256 * 256)
                        across = (at(x + length - 1) - first) / (length - 1);
                }
                value[k] = static_cast<std::uint16_t>(first);
                value[k + 4] = static_cast<std::uint16_t>(first + across);
                step[k] = step[k + 4] = static_cast<std::uint16_t>(2 * across);
            }
            for (int i = 0; i < length; i += 2, value += step) store(value >> 8, colours + i);
            paintRun<true, false>(colours, row(y) + x, length, Pair{});
        }
    }
}

#undef PER_PIXEL

}  // namespace gullywump
