#include "engine/display/painter.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace gullywump {
namespace {

// Run for every pixel, so inlined whatever the compiler would choose.
#define PER_PIXEL [[gnu::always_inline]] inline

constexpr std::uint32_t opaque = 0xFF000000;
constexpr std::uint32_t lanes = 0x00FF00FF;

/// x / 255, rounded, for any x up to 255 × 255.
PER_PIXEL constexpr unsigned divide255(unsigned x) { return (x + 128 + ((x + 128) >> 8)) >> 8; }

/// The same for two numbers at once, one in each 16-bit half of `x`.
PER_PIXEL constexpr std::uint32_t divide255Lanes(std::uint32_t x) {
    x += 0x00800080;
    return (x + (x >> 8 & lanes)) >> 8 & lanes;
}

/// The red, green and blue of `colour` over those of `under`, at `alpha` out of 255: red with blue
/// in one word, and green alone.
PER_PIXEL std::uint32_t over(std::uint32_t colour, std::uint32_t under, unsigned alpha) {
    const unsigned rest = 255 - alpha;
    const std::uint32_t redBlue = divide255Lanes((colour & lanes) * alpha + (under & lanes) * rest);
    const std::uint32_t green =
        divide255Lanes((colour >> 8 & 0xFF) * alpha + (under >> 8 & 0xFF) * rest);
    return opaque | redBlue | green << 8;
}

PER_PIXEL std::uint32_t tinted(std::uint32_t texel, Colour tint) {
    return divide255((texel >> 16 & 0xFF) * tint.red) << 16 |
           divide255((texel >> 8 & 0xFF) * tint.green) << 8 | divide255((texel & 0xFF) * tint.blue);
}

/// `a` and `b` mixed, `weight` out of 256 of `b`, all four channels: two at a time in lanes.
PER_PIXEL std::uint32_t mix(std::uint32_t a, std::uint32_t b, unsigned weight) {
    const unsigned rest = 256 - weight;
    const std::uint32_t redBlue =
        ((a & lanes) * rest + (b & lanes) * weight + 0x00800080) >> 8 & lanes;
    const std::uint32_t alphaGreen =
        ((a >> 8 & lanes) * rest + (b >> 8 & lanes) * weight + 0x00800080) & ~lanes;
    return redBlue | alphaGreen;
}

bool isWhite(Colour tint) { return tint.red == 255 && tint.green == 255 && tint.blue == 255; }

/// Narrows the pixels [first, end) of a row to those whose centre x + 0.5 has
/// 0 <= slope × (x + 0.5) + offset < limit.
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

/// Where the edge from `a` to the lower `b` crosses the line y. Both triangles beside an edge ask
/// with the same ends in the same order, so they agree to the bit and leave no seam.
double crossing(const SDL_FPoint& a, const SDL_FPoint& b, double y) {
    return a.x + (y - a.y) * (static_cast<double>(b.x) - a.x) / (static_cast<double>(b.y) - a.y);
}

bool isAbove(const SDL_Vertex* a, const SDL_Vertex* b) {
    return a->position.y < b->position.y ||
           (a->position.y == b->position.y && a->position.x < b->position.x);
}

/// 16.16 fixed point.
constexpr double one = 65536;

/// Beyond this, a place or a corner is taken for nonsense and left undrawn.
constexpr float far = 1 << 24;

}  // namespace

struct Painter::Source {
    const std::uint32_t* texels;
    int stride;  ///< In texels.
    int width;
    int height;
    bool blends;
    Colour tint;

    const std::uint32_t* row(int y) const {
        return texels + static_cast<std::ptrdiff_t>(y) * stride;
    }

    /// Paints `texel` over `to`, as the picture's blend mode and tint say, for each kind of
    /// picture its own loop.
    template <class Paint>
    void choose(Paint paint) const {
        const bool isTinted = !isWhite(tint);
        if (!blends && !isTinted) {
            paint([](std::uint32_t texel, std::uint32_t& to) { to = texel; });
        } else if (!blends) {
            paint([this](std::uint32_t texel, std::uint32_t& to) {
                to = opaque | tinted(texel, tint);
            });
        } else if (!isTinted && tint.alpha == 255) {
            paint([](std::uint32_t texel, std::uint32_t& to) {
                const unsigned alpha = texel >> 24;
                if (alpha == 255) {
                    to = texel;
                } else if (alpha != 0) {
                    to = over(texel, to, alpha);
                }
            });
        } else if (!isTinted) {
            paint([fade = tint.alpha](std::uint32_t texel, std::uint32_t& to) {
                const unsigned alpha = divide255((texel >> 24) * fade);
                if (alpha != 0) to = over(texel, to, alpha);
            });
        } else {
            paint([this](std::uint32_t texel, std::uint32_t& to) {
                const unsigned alpha = divide255((texel >> 24) * tint.alpha);
                if (alpha != 0) to = over(tinted(texel, tint), to, alpha);
            });
        }
    }
};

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
    const Source source{static_cast<const std::uint32_t*>(pixels.pixels),
                        pixels.pitch / 4,
                        pixels.w,
                        pixels.h,
                        blends,
                        tint};
    // Unscaled on whole pixels, smooth sampling falls on texel centres and is a copy too.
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
    if (!source.blends && isWhite(source.tint)) {
        for (int i = 0; i < shown.h; ++i, from += source.stride, to += stride_) {
            std::memcpy(to, from, shown.w * sizeof(std::uint32_t));
        }
        return;
    }
    source.choose([&](auto paint) {
        for (int i = 0; i < shown.h; ++i, from += source.stride, to += stride_) {
            for (int j = 0; j < shown.w; ++j) paint(from[j], to[j]);
        }
    });
}

template <bool isSmooth>
void Painter::mapped(const Source& source, const SDL_FRect& place, float degrees) {
    // Quarter turns exactly, so that their texels fall on pixels.
    double sine = 0;
    double cosine = 1;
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

    // A point of the canvas, turned back about the centre and scaled, lands at texel (u, v):
    // u = uX x + uY y + uAt, and likewise v.
    const double width = place.w;
    const double height = place.h;
    const double centreX = place.x + width / 2;
    const double centreY = place.y + height / 2;
    const double scaleU = source.width / width;
    const double scaleV = source.height / height;
    if (scaleU > far || scaleV > far) return;  // Too thin to sample between its edges.
    const double uX = cosine * scaleU;
    const double uY = sine * scaleU;
    const double uAt = (width / 2 - centreX * cosine - centreY * sine) * scaleU;
    const double vX = -sine * scaleV;
    const double vY = cosine * scaleV;
    const double vAt = (height / 2 + centreX * sine - centreY * cosine) * scaleV;

    const double reachY = (std::abs(sine) * width + std::abs(cosine) * height) / 2;
    const int top = static_cast<int>(std::max<double>(clip_.y, std::ceil(centreY - reachY - 0.5)));
    const int bottom =
        static_cast<int>(std::min<double>(clip_.y + clip_.h, std::ceil(centreY + reachY - 0.5)));

    // Sampled at (u - 0.5, v - 0.5); the step to the next texel stays 0 on a picture one wide, and
    // clamping the sample to just short of the last texel keeps both within it.
    const std::int64_t du = std::llround(uX * one);
    const std::int64_t dv = std::llround(vX * one);
    const std::int64_t lastU = std::max<std::int64_t>(0, (std::int64_t{source.width} - 1) << 16);
    const std::int64_t lastV = std::max<std::int64_t>(0, (std::int64_t{source.height} - 1) << 16);
    const int nextU = source.width > 1 ? 1 : 0;
    const int nextV = source.height > 1 ? source.stride : 0;
    const bool stepsWhole = (du & 0xFFFF) == 0 && (dv & 0xFFFF) == 0;
    const double half = isSmooth ? 0.5 : 0;

    source.choose([&](auto paint) {
        for (int y = top; y < bottom; ++y) {
            const double centre = y + 0.5;
            const double uOffset = uY * centre + uAt;
            const double vOffset = vY * centre + vAt;
            double first = clip_.x;
            double end = clip_.x + clip_.w;
            narrow(uX, uOffset, source.width, first, end);
            narrow(vX, vOffset, source.height, first, end);
            if (first >= end) continue;
            const int start = static_cast<int>(first);
            const int count = static_cast<int>(end) - start;
            const double u = std::clamp(uX * (start + 0.5) + uOffset, -1.0, source.width + 1.0);
            const double v = std::clamp(vX * (start + 0.5) + vOffset, -1.0, source.height + 1.0);
            std::int64_t su = std::llround((u - half) * one);
            std::int64_t sv = std::llround((v - half) * one);
            std::uint32_t* to = row(y) + start;

            if (!isSmooth || (stepsWhole && (su & 0xFFFF) == 0 && (sv & 0xFFFF) == 0)) {
                // On texel centres, or sharp: each pixel takes one texel.
                const std::int64_t lastTexelU = lastU | 0xFFFF;
                const std::int64_t lastTexelV = lastV | 0xFFFF;
                for (int i = 0; i < count; ++i, su += du, sv += dv) {
                    const auto texelU =
                        static_cast<int>(std::clamp<std::int64_t>(su, 0, lastTexelU) >> 16);
                    const auto texelV =
                        static_cast<int>(std::clamp<std::int64_t>(sv, 0, lastTexelV) >> 16);
                    paint(source.row(texelV)[texelU], to[i]);
                }
                continue;
            }
            const std::int64_t highU = std::max<std::int64_t>(0, lastU - 1);
            const std::int64_t highV = std::max<std::int64_t>(0, lastV - 1);
            for (int i = 0; i < count; ++i, su += du, sv += dv) {
                const std::int64_t cu = std::clamp<std::int64_t>(su, 0, highU);
                const std::int64_t cv = std::clamp<std::int64_t>(sv, 0, highV);
                const std::uint32_t* near = source.row(static_cast<int>(cv >> 16)) + (cu >> 16);
                const std::uint32_t a = near[0];
                const std::uint32_t b = near[nextU];
                const std::uint32_t c = near[nextV];
                const std::uint32_t d = near[nextV + nextU];
                if (((a | b | c | d) >> 24) == 0) continue;
                const auto across = static_cast<unsigned>(cu >> 8 & 0xFF);
                const auto down = static_cast<unsigned>(cv >> 8 & 0xFF);
                paint(mix(mix(a, b, across), mix(c, d, across), down), to[i]);
            }
        }
    });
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
    };
    const auto plane = [&](Uint8 SDL_Color::*channel) {
        const double at = corner[0]->color.*channel;
        const double to1 = corner[1]->color.*channel - at;
        const double to2 = corner[2]->color.*channel - at;
        return Plane{at, (to1 * y2 - to2 * y1) / area, (to2 * x1 - to1 * x2) / area};
    };
    const Plane planes[] = {plane(&SDL_Color::r), plane(&SDL_Color::g), plane(&SDL_Color::b),
                            plane(&SDL_Color::a)};

    const int top = static_cast<int>(std::max<double>(clip_.y, std::ceil(high.y - 0.5)));
    const int bottom =
        static_cast<int>(std::min<double>(clip_.y + clip_.h, std::ceil(low.y - 0.5)));
    for (int y = top; y < bottom; ++y) {
        const double centre = y + 0.5;
        const double longEdge = crossing(high, low, centre);
        const double shortEdge =
            centre < middle.y ? crossing(high, middle, centre) : crossing(middle, low, centre);
        const double left = isLongEdgeRight ? shortEdge : longEdge;
        const double right = isLongEdgeRight ? longEdge : shortEdge;
        const int start = static_cast<int>(std::max<double>(clip_.x, std::ceil(left - 0.5)));
        const int end =
            static_cast<int>(std::min<double>(clip_.x + clip_.w, std::ceil(right - 0.5)));
        if (start >= end) continue;

        // Fixed point from the span's ends, each within 0 to 255, so that no step strays out.
        const int last = end - 1 - start;
        std::int32_t value[4];
        std::int32_t step[4];
        for (int k = 0; k < 4; ++k) {
            const Plane& p = planes[k];
            const auto at = [&](int x) {
                const double exact =
                    p.at + p.acrossX * (x + 0.5 - high.x) + p.acrossY * (centre - high.y);
                return static_cast<std::int32_t>(std::lround(std::clamp(exact, 0.0, 255.0) * one)) +
                       (1 << 15);
            };
            value[k] = at(start);
            step[k] = last > 0 ? (at(end - 1) - value[k]) / last : 0;
        }
        std::uint32_t* to = row(y);
        for (int x = start; x < end; ++x) {
            const auto alpha = static_cast<unsigned>(value[3] >> 16);
            if (alpha != 0) {
                const std::uint32_t colour = (static_cast<std::uint32_t>(value[0]) & 0xFF0000) |
                                             (static_cast<std::uint32_t>(value[1]) >> 8 & 0xFF00) |
                                             static_cast<std::uint32_t>(value[2]) >> 16;
                to[x] = over(colour, to[x], alpha);
            }
            for (int k = 0; k < 4; ++k) value[k] += step[k];
        }
    }
}

}  // namespace gullywump
