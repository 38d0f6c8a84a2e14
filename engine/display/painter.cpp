#include "engine/display/painter.h"

#include "engine/display/pixel_pairs.h"
#include "engine/display/texel_sampling.h"
#include "engine/display/wide_lanes.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <optional>

namespace gullywump {
namespace {

using namespace painting;

constexpr std::uint32_t opaque = 0xFF000000;

/// Paints colours with straight (not premultiplied) alpha over the canvas, the "over" blend
/// colour × alpha + canvas × (255 − alpha), exactly rounded; or onto it, a plain copy, when
/// `blends` is false. Tinted (and faded) first by `tint`, the colour and alpha mod, when
/// `isTinted`. The tint comes by reference, since a Pair by value would be passed one way with SSE
/// and another without (on 32-bit x86), and is copied once so that no store makes it read again.
template <bool blends, bool isTinted>
void paintRun(const std::uint32_t* from, std::uint32_t* to, int count, const Pair& tinting) {
    int i = 0;
    if constexpr (blends) {
        std::uint16_t lanes[8];
        std::memcpy(lanes, &tinting, sizeof lanes);
        i = blendInEights(from, to, count, isTinted, lanes);
    }
    const Pair tint = tinting;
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

void copyRun(const std::uint32_t* from, std::uint32_t* to, int count, const Pair& /*tint*/) {
    std::memcpy(to, from, count * sizeof(std::uint32_t));
}

/// 16.16 fixed point.
constexpr double one = 65536;

/// Rounded to fixed point, for values well within its range.
std::int64_t fixed(double value) {
    return static_cast<std::int64_t>(std::floor(value * one + 0.5));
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
    bool isTooThin() const { return scaleU > farthestPainted || scaleV > farthestPainted; }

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

/// The run of a row's pixels [start, end) within the clip whose centres land within a picture, and
/// the texel coordinates, 16.16, as a sampler reads them, of the pixel `origin` where the row's
/// walk begins: the picture's own first pixel of the row, or the canvas's first column if that lies
/// further left. A clip then changes no pixel's sample.
struct Span {
    int y;
    int origin;
    int start;
    int end;
    std::int64_t u;
    std::int64_t v;
    /// Every sample falls on a texel centre, or the picture is sharp: nearest-neighbour sampling.
    bool isOnTexels;
};

/// The pixels of each row whose samples may take something from a picture: those that fall within
/// its opaque hull, grown by what a bilinear sample reads beyond its point (half a texel, a whole
/// one on the diagonals) and as much again for the rounding of a walk's steps. Along rows, only
/// within its box, so that every row's walk begins in the same column. Each pair of the hull's
/// bounds is a band across the canvas, worked out once for every row.
class Reach {
public:
    Reach(const TexelMapping& mapping, const OpaqueHull& opaque, bool isAlongRows) {
        constexpr double margin = 1;
        const auto band = [](double slope, double perRow, double at, double low, double high) {
            return Band{slope, perRow, at, low, high, std::abs(slope) < 1e-9 ? 0 : 1 / slope};
        };
        const double u = mapping.uAt;
        const double v = mapping.vAt;
        bands_[0] = band(mapping.uX, mapping.uY, u, opaque.left - margin, opaque.right + margin);
        bands_[1] = band(mapping.vX, mapping.vY, v, opaque.top - margin, opaque.bottom + margin);
        count_ = 2;
        if (isAlongRows) return;
        bands_[2] = band(mapping.uX + mapping.vX, mapping.uY + mapping.vY, u + v,
                         opaque.sumLow - 2 * margin, opaque.sumHigh + 2 * margin);
        bands_[3] = band(mapping.uX - mapping.vX, mapping.uY - mapping.vY, u - v,
                         opaque.differenceLow - 2 * margin, opaque.differenceHigh + 2 * margin);
        count_ = 4;
    }

    /// Narrows the pixels [first, end) of the row whose centre is at `centre`, generously.
    void narrow(double centre, double& first, double& end) const {
        for (const Band& band : std::span(bands_, count_)) {
            // Where slope × (x + 0.5) + offset meets each bound.
            const double offset = band.perRow * centre + band.at;
            if (band.inverse == 0) {
                if (!(offset >= band.low && offset <= band.high)) end = first;
                continue;
            }
            const double one = (band.low - offset) * band.inverse - 0.5;
            const double other = (band.high - offset) * band.inverse - 0.5;
            first = std::max(first, std::floor(std::min(one, other)));
            end = std::min(end, std::ceil(std::max(one, other)) + 1);
        }
    }

private:
    /// low <= slope × (x + 0.5) + perRow × centre + at <= high.
    struct Band {
        double slope;
        double perRow;
        double at;
        double low;
        double high;
        double inverse;  ///< Of the slope, or 0 where it runs along the row.
    };

    Band bands_[4];
    std::size_t count_ = 0;
};

/// The span of row `y` within `clip` that a picture `texelsAcross` by `texelsDown` covers, if any,
/// and within that the pixels that `reach` leaves, if given. `half` is the half texel that bilinear
/// sampling takes off, to read between texel centres.
std::optional<Span> spanOf(const TexelMapping& mapping, int y, const SDL_Rect& clip,
                           int texelsAcross, int texelsDown, double half,
                           const std::optional<Reach>& reach) {
    const double centre = y + 0.5;
    const double uOffset = mapping.uY * centre + mapping.uAt;
    const double vOffset = mapping.vY * centre + mapping.vAt;
    // Not far beyond the canvas's left edge, as each step's rounding adds up along the walk.
    double first = 0;
    double end = farthestPainted;
    narrow(mapping.uX, uOffset, texelsAcross, first, end);
    narrow(mapping.vX, vOffset, texelsDown, first, end);
    // The walk still begins at the picture's own edge, so that its samples are the same.
    double start = first;
    if (reach) reach->narrow(centre, start, end);
    start = std::max<double>(start, clip.x);
    end = std::min<double>(end, clip.x + clip.w);
    if (start >= end) return std::nullopt;
    const double u = std::clamp(mapping.uX * (first + 0.5) + uOffset, -1.0, texelsAcross + 1.0);
    const double v = std::clamp(mapping.vX * (first + 0.5) + vOffset, -1.0, texelsDown + 1.0);
    return Span{y,
                static_cast<int>(first),
                static_cast<int>(start),
                static_cast<int>(end),
                fixed(u - half),
                fixed(v - half),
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

/// A triangle's colours, each channel a plane over the canvas: its value at the highest corner,
/// and its slopes.
class ColourPlanes {
public:
    /// `corner` is the triangle's, highest first, and `area` twice its signed area.
    ColourPlanes(const SDL_Vertex* const corner[3], double area) : high(corner[0]->position) {
        const SDL_FPoint& middle = corner[1]->position;
        const SDL_FPoint& low = corner[2]->position;
        const double x1 = middle.x - high.x;
        const double y1 = middle.y - high.y;
        const double x2 = low.x - high.x;
        const double y2 = low.y - high.y;
        const auto plane = [&](Uint8 SDL_Color::*channel) {
            const double at = corner[0]->color.*channel;
            const double to1 = corner[1]->color.*channel - at;
            const double to2 = corner[2]->color.*channel - at;
            const double acrossX = (to1 * y2 - to2 * y1) / area;
            return Plane{at, acrossX, (to2 * x1 - to1 * x2) / area,
                         static_cast<int>(std::round(std::clamp(acrossX, -255.0, 255.0) * 256))};
        };
        // In the order of a pixel's bytes: blue, green, red, alpha.
        planes_[0] = plane(&SDL_Color::b);
        planes_[1] = plane(&SDL_Color::g);
        planes_[2] = plane(&SDL_Color::r);
        planes_[3] = plane(&SDL_Color::a);
    }

    /// The colours of pixels [from, to) of the stretch of `length` from column `x` of the row
    /// whose centre is at `centre`, into `colours`, which has room for one past `to`.
    ///
    /// Two pixels at a time, each channel in 8.8 fixed point, a half added for rounding, from its
    /// exact value at the start of the stretch. Every centre painted lies within the triangle, so
    /// its value within the corners'; should rounding carry the far end of the stretch beyond 0 to
    /// 255, the step is made to land on it.
    void colour(int x, int length, double centre, int from, int to, std::uint32_t* colours) const {
        Pair value;
        Pair step;
        for (int k = 0; k < 4; ++k) {
            const Plane& p = planes_[k];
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
            value[k] = static_cast<std::uint16_t>(first + across * from);
            value[k + 4] = static_cast<std::uint16_t>(first + across * (from + 1));
            step[k] = step[k + 4] = static_cast<std::uint16_t>(2 * across);
        }
        for (int i = from; i < to; i += 2, value += step) store(value >> 8, colours + i);
    }

private:
    struct Plane {
        double at;
        double acrossX;
        double acrossY;
        int step;  ///< Across a pixel, in 8.8 fixed point.
    };

    SDL_FPoint high;
    Plane planes_[4];
};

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
    void (*paint)(const std::uint32_t* from, std::uint32_t* to, int count, const Pair& tint);
};

bool Painter::canPaint(const SDL_Surface& canvas) {
    const Uint32 format = canvas.format->format;
    return format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888;
}

Painter::Painter(SDL_Surface& canvas) : Painter(canvas, 0, canvas.h) {}

Painter::Painter(SDL_Surface& canvas, int firstRow, int endRow)
    : pixels_(static_cast<std::uint32_t*>(canvas.pixels)), stride_(canvas.pitch / 4),
      width_(canvas.w), firstRow_(std::clamp(firstRow, 0, canvas.h)),
      endRow_(std::clamp(endRow, firstRow_, canvas.h)), clip_{0, firstRow_, width_,
                                                              endRow_ - firstRow_} {}

bool Painter::clip(const SDL_Rect* clip) {
    const SDL_Rect whole{0, firstRow_, width_, endRow_ - firstRow_};
    if (clip == nullptr) {
        clip_ = whole;
    } else if (!SDL_IntersectRect(clip, &whole, &clip_)) {
        clip_ = {};
    }
    return clip_.w > 0 && clip_.h > 0;
}

void Painter::fill(Colour colour) {
    const std::uint32_t pixel = opaque | static_cast<std::uint32_t>(colour.red) << 16 |
                                static_cast<std::uint32_t>(colour.green) << 8 | colour.blue;
    for (int y = clip_.y; y < clip_.y + clip_.h; ++y) std::fill_n(row(y) + clip_.x, clip_.w, pixel);
}

void Painter::copyOut(std::vector<std::uint32_t>& pixels) const {
    pixels.resize(static_cast<std::size_t>(clip_.w) * static_cast<std::size_t>(clip_.h));
    auto* to = pixels.data();
    for (int y = clip_.y; y < clip_.y + clip_.h; ++y, to += clip_.w)
        std::copy_n(row(y) + clip_.x, clip_.w, to);
}

bool Painter::copyIn(const std::vector<std::uint32_t>& pixels) {
    if (pixels.size() != static_cast<std::size_t>(clip_.w) * static_cast<std::size_t>(clip_.h))
        return false;
    const auto* from = pixels.data();
    for (int y = clip_.y; y < clip_.y + clip_.h; ++y, from += clip_.w)
        std::copy_n(from, clip_.w, row(y) + clip_.x);
    return true;
}

void Painter::copyFrom(const SDL_Surface& other) {
    const auto* from = static_cast<const std::uint32_t*>(other.pixels);
    const int otherStride = other.pitch / 4;
    for (int y = clip_.y; y < clip_.y + clip_.h; ++y) {
        std::copy_n(from + static_cast<std::ptrdiff_t>(y) * otherStride + clip_.x, clip_.w,
                    row(y) + clip_.x);
    }
}

void Painter::picture(const SDL_Surface& pixels, bool blends, const SDL_FRect& place, float degrees,
                      Colour tint, bool isSharp, const OpaqueHull* opaque) {
    if (pixels.w <= 0 || pixels.h <= 0 || (blends && tint.alpha == 0)) return;
    const auto isSound = [&](float value) {
        return std::abs(value) < farthestPainted;
    };  // Not NaN either.
    if (!(isSound(place.x) && isSound(place.y) && isSound(place.w) && isSound(place.h) &&
          isSound(degrees) && place.w > 0 && place.h > 0)) {
        return;
    }
    const Source source(pixels, blends, tint);
    // Unscaled on whole pixels, texel for pixel, bilinear sampling falls on texel centres and is a
    // copy too.
    const bool isTexelForPixel = degrees == 0 && place.w == static_cast<float>(pixels.w) &&
                                 place.h == static_cast<float>(pixels.h) &&
                                 place.x == std::floor(place.x) && place.y == std::floor(place.y);
    if (isTexelForPixel) {
        texelForPixel(source, static_cast<int>(place.x), static_cast<int>(place.y));
    } else if (isSharp) {
        mapped<false>(source, place, degrees, blends ? opaque : nullptr);
    } else {
        mapped<true>(source, place, degrees, blends ? opaque : nullptr);
    }
}

void Painter::texelForPixel(const Source& source, int x, int y) {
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
void Painter::mapped(const Source& source, const SDL_FRect& place, float degrees,
                     const OpaqueHull* opaque) {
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
    const std::optional<Reach> reach =
        opaque != nullptr ? std::optional(Reach(mapping, *opaque, isAlongRows)) : std::nullopt;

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
                spanOf(mapping, y, clip_, source.width, source.height, isSmooth ? 0.5 : 0, reach);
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
                const Walk along{span.u + (start - span.origin) * du,
                                 span.v + (start - span.origin) * dv, du, dv, length};
                if (span.isOnTexels) {
                    sampleNearest(source, along, samples);
                } else if (isAlongRows) {
                    if (!across.isFor(along)) across.workOut(source, along);
                    sampleBilinearAlongRow(source, along, across, samples);
                } else {
                    sampleBilinear(source, along, samples);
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
        if (!(std::abs(point.x) < farthestPainted && std::abs(point.y) < farthestPainted)) return;
    }
    const double x1 = middle.x - high.x;
    const double y1 = middle.y - high.y;
    const double x2 = low.x - high.x;
    const double y2 = low.y - high.y;
    const double area = x1 * y2 - x2 * y1;
    if (area == 0) return;
    // Negative when the middle corner lies left of the edge from the highest to the lowest.
    const bool isLongEdgeRight = area < 0;

    const ColourPlanes planes(corner, area);
    const int top = static_cast<int>(std::max<double>(clip_.y, std::ceil(high.y - 0.5)));
    const int bottom =
        static_cast<int>(std::min<double>(clip_.y + clip_.h, std::ceil(low.y - 0.5)));
    const Edge longSide(high, low);
    const Edge upperSide(high, middle);
    const Edge lowerSide(middle, low);
    std::uint32_t colours[stretch + 1];  // A pair's second may fall one past the stretch.
    for (int y = top; y < bottom; ++y) {
        const double centre = y + 0.5;
        const double longEdge = longSide.crossing(centre);
        const double shortEdge =
            centre < middle.y ? upperSide.crossing(centre) : lowerSide.crossing(centre);
        const double left = isLongEdgeRight ? shortEdge : longEdge;
        const double right = isLongEdgeRight ? longEdge : shortEdge;
        // The stretches begin at the triangle's own edge, whatever the clip, so that a clip changes
        // no pixel's colour.
        const double edge = std::ceil(left - 0.5);
        const int end = static_cast<int>(std::ceil(right - 0.5));
        const int clipEnd = std::min(clip_.x + clip_.w, end);
        if (std::max<double>(clip_.x, edge) >= clipEnd) continue;
        const int start = static_cast<int>(edge);
        const int skipped = std::max(0, clip_.x - start) / stretch * stretch;

        for (int x = start + skipped; x < clipEnd; x += stretch) {
            const int length = std::min(stretch, end - x);
            const int from = std::max(0, clip_.x - x);
            const int to = std::min(length, clipEnd - x);
            planes.colour(x, length, centre, from, to, colours);
            paintRun<true, false>(colours + from, row(y) + x + from, to - from, Pair{});
        }
    }
}

#undef PER_PIXEL

}  // namespace gullywump
