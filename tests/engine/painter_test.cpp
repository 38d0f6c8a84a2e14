#include "engine/display/painter.h"

#include "engine/display/banded_painting.h"
#include "engine/display/wide_lanes.h"

#include <gmock/gmock.h>
#include <sched.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <csetjmp>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <numbers>
#include <optional>
#include <thread>
#include <vector>

namespace gullywump {
namespace {

constexpr Colour grey{90, 140, 60};

SdlPointer<SDL_Surface> surface(int width, int height, Uint32 format) {
    return require(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format), "no surface");
}

std::uint32_t& at(SDL_Surface& pixels, int x, int y) {
    return static_cast<std::uint32_t*>(pixels.pixels)[y * pixels.pitch / 4 + x];
}

Colour colourAt(SDL_Surface& pixels, int x, int y) {
    const std::uint32_t pixel = at(pixels, x, y);
    // The top byte means nothing.
    return {static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 8),
            static_cast<std::uint8_t>(pixel)};
}

/// A picture of many colours and, when `hasAlpha`, many opacities, from clear to solid.
SdlPointer<SDL_Surface> pattern(int width, int height, bool hasAlpha) {
    auto picture = surface(width, height, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint32_t alpha = hasAlpha ? (x * 37 + y * 11) % 9 * 32 : 255;
            at(*picture, x, y) = std::min(alpha, 255U) << 24 | (x * 10 % 256) << 16 |
                                 (y * 15 % 256) << 8 | ((x + y) * 7 % 256);
        }
    }
    return picture;
}

/// The largest difference of any channel.
int differenceOf(Colour a, Colour b) {
    return std::max(
        {std::abs(a.red - b.red), std::abs(a.green - b.green), std::abs(a.blue - b.blue)});
}

testing::AssertionResult near(SDL_Surface& found, SDL_Surface& wanted, int tolerance) {
    for (int y = 0; y < found.h; ++y) {
        for (int x = 0; x < found.w; ++x) {
            const Colour a = colourAt(found, x, y);
            const Colour b = colourAt(wanted, x, y);
            if (differenceOf(a, b) > tolerance) {
                return testing::AssertionFailure()
                       << '(' << x << ", " << y << ") is " << +a.red << ' ' << +a.green << ' '
                       << +a.blue << ", not " << +b.red << ' ' << +b.green << ' ' << +b.blue;
            }
        }
    }
    return testing::AssertionSuccess();
}

struct Drawn {
    const char* name;
    bool hasAlpha;
    bool blends;
    SDL_FRect place;
    float degrees;
    Colour tint;
    bool isSharp;
    const SDL_Rect* clip;
    int tolerance;
};

constexpr SDL_Rect middle{10, 8, 22, 20};

TEST(Painter, PaintsOnlyThirtyTwoBitsAPixelWithRedAbove) {
    for (const auto& [format, isPaintable] : {std::pair{SDL_PIXELFORMAT_RGB888, true},
                                              {SDL_PIXELFORMAT_ARGB8888, true},
                                              {SDL_PIXELFORMAT_BGR888, false},
                                              {SDL_PIXELFORMAT_RGB565, false},
                                              {SDL_PIXELFORMAT_RGB24, false}}) {
        const auto canvas =
            require(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, SDL_BITSPERPIXEL(format), format),
                    "no surface");
        EXPECT_EQ(Painter::canPaint(*canvas), isPaintable) << SDL_GetPixelFormatName(format);
    }
}

TEST(Painter, PaintsPicturesAsSdlsSoftwareRendererDoes) {
    // SDL's software blending is off by up to 3 (worked out exactly below); copies match exactly.
    constexpr int slack = 3;
    const Drawn cases[] = {
        {"opaque copy, partly off", false, false, {-5, 20, 24, 16}, 0, white, true, nullptr, 0},
        {"blend", true, true, {7, 3, 24, 16}, 0, white, true, nullptr, slack},
        {"faded blend", true, true, {7, 3, 24, 16}, 0, {255, 255, 255, 128}, true, nullptr, slack},
        {"colour mod", false, false, {30, 10, 24, 16}, 0, {200, 100, 30}, true, nullptr, 1},
        {"alpha mod unused", false, false, {0, 0, 24, 16}, 0, {255, 255, 255, 60}, true, {}, 0},
        {"tinted fade", true, true, {2, 2, 24, 16}, 0, {40, 250, 128, 200}, true, nullptr, slack},
        {"smooth on whole pixels", true, true, {9, 9, 24, 16}, 0, white, false, nullptr, slack},
        {"clipped", true, true, {3, 2, 24, 16}, 0, white, true, &middle, slack},
        {"quarter turn", false, false, {20, 10, 24, 16}, 90, white, true, nullptr, 0},
        {"smooth quarter turn", true, true, {20, 10, 24, 16}, 90, white, false, nullptr, slack},
        {"half turn", true, true, {20, 10, 24, 16}, 180, white, false, nullptr, slack},
        {"three quarters, clipped", false, false, {20, 10, 24, 16}, -90, white, true, &middle, 0},
    };
    for (const Drawn& drawn : cases) {
        SCOPED_TRACE(drawn.name);
        const auto picture = pattern(24, 16, drawn.hasAlpha);
        const auto painted = surface(60, 40, SDL_PIXELFORMAT_RGB888);
        Painter painter(*painted);
        painter.fill(grey);
        painter.clip(drawn.clip);
        painter.picture(*picture, drawn.blends, drawn.place, drawn.degrees, drawn.tint,
                        drawn.isSharp);

        const auto rendered = surface(60, 40, SDL_PIXELFORMAT_RGB888);
        const auto renderer = require(SDL_CreateSoftwareRenderer(rendered.get()), "no renderer");
        SDL_RenderSetClipRect(renderer.get(), drawn.clip);
        SDL_SetRenderDrawColor(renderer.get(), grey.red, grey.green, grey.blue, 255);
        SDL_RenderClear(renderer.get());
        const auto texture =
            require(SDL_CreateTextureFromSurface(renderer.get(), picture.get()), "no texture");
        SDL_SetTextureBlendMode(texture.get(),
                                drawn.blends ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(texture.get(), drawn.tint.red, drawn.tint.green, drawn.tint.blue);
        SDL_SetTextureAlphaMod(texture.get(), drawn.tint.alpha);
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeNearest);
        SDL_RenderCopyExF(renderer.get(), texture.get(), nullptr, &drawn.place, drawn.degrees,
                          nullptr, SDL_FLIP_NONE);
        SDL_RenderPresent(renderer.get());
        EXPECT_TRUE(near(*painted, *rendered, drawn.tolerance));
    }
}

TEST(Painter, BlendsTintsAndFadesTexelsExactly) {
    struct Blend {
        std::uint32_t texel;
        bool blends;
        Colour tint;
        Colour wanted;
    } blends[] = {
        {0x8082005B, true, white, {110, 70, 76}},
        {0x8082005B, true, {40, 250, 128, 200}, {63, 85, 54}},
        {0x8082005B, false, {200, 100, 30, 60}, {102, 0, 11}},
        {0x0082005B, true, white, grey},
        {0xFF82005B, true, {255, 255, 255, 0}, grey},
    };
    for (const Blend& blend : blends) {
        auto picture = surface(3, 2, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(picture.get(), nullptr, blend.texel);
        const auto canvas = surface(5, 4, SDL_PIXELFORMAT_RGB888);
        Painter painter(*canvas);
        painter.fill(grey);
        painter.picture(*picture, blend.blends, {1, 1, 3, 2}, 0, blend.tint, true);
        const Colour found = colourAt(*canvas, 2, 2);
        SCOPED_TRACE(testing::Message() << std::hex << blend.texel);
        EXPECT_NEAR(found.red, blend.wanted.red, 1);
        EXPECT_NEAR(found.green, blend.wanted.green, 1);
        EXPECT_NEAR(found.blue, blend.wanted.blue, 1);
        EXPECT_EQ(colourAt(*canvas, 2, 3), grey);
    }
}

/// x / 255 rounded to the nearest, which is never a tie.
int divided255(int x) { return (2 * x + 255) / 510; }

TEST(Painter, BlendsStraightAlphaExactlyAtEveryOpacity) {
    // Every alpha in a row, an odd count of them, so that runs of eight and a last odd pixel are
    // all met; straight alpha over the canvas is colour × alpha + under × (255 − alpha), / 255.
    constexpr int across = 259;
    constexpr int down = 3;
    auto picture = surface(across, down, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < down; ++y) {
        for (int x = 0; x < across; ++x) {
            at(*picture, x, y) = static_cast<std::uint32_t>(x % 256) << 24 |
                                 (x * 7 + y * 50) % 256 << 16 | (x * 13 + y * 90) % 256 << 8 |
                                 (255 - x % 256);
        }
    }
    const struct {
        Colour under;
        Colour tint;
        bool blends;
    } cases[] = {
        {white, white, true},
        {black, white, true},
        {grey, {40, 250, 128, 200}, true},
        {white, {200, 100, 30, 60}, false},
    };
    for (const auto& [under, tint, blends] : cases) {
        SCOPED_TRACE(testing::Message() << "under " << +under.red << ", tint " << +tint.red << ' '
                                        << +tint.green << ' ' << +tint.blue << ' ' << +tint.alpha);
        const auto canvas = surface(across + 2, down + 2, SDL_PIXELFORMAT_RGB888);
        Painter painter(*canvas);
        painter.fill(under);
        painter.picture(*picture, blends, {1, 1, across, down}, 0, tint, true);
        for (int y = 0; y < down; ++y) {
            for (int x = 0; x < across; ++x) {
                const std::uint32_t texel = at(*picture, x, y);
                const int alpha = divided255(static_cast<int>(texel >> 24) * tint.alpha);
                const auto channel = [&](int shift, std::uint8_t tinted, std::uint8_t below) {
                    const int colour = divided255(static_cast<int>(texel >> shift & 0xFF) * tinted);
                    return blends ? divided255(colour * alpha + below * (255 - alpha)) : colour;
                };
                const Colour wanted{static_cast<std::uint8_t>(channel(16, tint.red, under.red)),
                                    static_cast<std::uint8_t>(channel(8, tint.green, under.green)),
                                    static_cast<std::uint8_t>(channel(0, tint.blue, under.blue))};
                const Colour found = colourAt(*canvas, x + 1, y + 1);
                ASSERT_EQ(found, wanted)
                    << "texel " << x << ", " << y << " is " << +found.red << ' ' << +found.green
                    << ' ' << +found.blue << ", not " << +wanted.red << ' ' << +wanted.green << ' '
                    << +wanted.blue;
            }
        }
    }
}

TEST(Painter, AQuarterTurnIsClockwise) {
    auto picture = surface(4, 2, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(picture.get(), nullptr, 0xFF0000FF);
    at(*picture, 0, 0) = 0xFFFF0000;
    const auto canvas = surface(20, 20, SDL_PIXELFORMAT_RGB888);
    Painter painter(*canvas);
    painter.fill(black);
    // About the centre (12, 11): 2 across and 4 down, from (11, 9), the first texel top right.
    painter.picture(*picture, false, {10, 10, 4, 2}, 90, white, false);
    EXPECT_EQ(colourAt(*canvas, 12, 9), (Colour{255, 0, 0}));
    EXPECT_EQ(colourAt(*canvas, 11, 9), (Colour{0, 0, 255}));
    EXPECT_EQ(colourAt(*canvas, 12, 12), (Colour{0, 0, 255}));
    EXPECT_EQ(colourAt(*canvas, 13, 9), black);
    EXPECT_EQ(colourAt(*canvas, 11, 13), black);
}

/// The signed distances of a point from the sides of a convex shape whose corners run clockwise
/// on screen: the least of them, positive inside.
double inside(std::span<const SDL_FPoint> corners, double x, double y) {
    double least = INFINITY;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const SDL_FPoint& a = corners[i];
        const SDL_FPoint& b = corners[(i + 1) % corners.size()];
        const double length = std::hypot(b.x - a.x, b.y - a.y);
        least = std::min(least, ((x - a.x) * (b.y - a.y) - (y - a.y) * (b.x - a.x)) / -length);
    }
    return least;
}

/// Every pixel whose centre lies clearly inside `corners` is painted, and none clearly outside.
testing::AssertionResult coversCentres(SDL_Surface& canvas, std::span<const SDL_FPoint> corners) {
    int checked = 0;
    for (int y = 0; y < canvas.h; ++y) {
        for (int x = 0; x < canvas.w; ++x) {
            const double distance = inside(corners, x + 0.5, y + 0.5);
            if (std::abs(distance) < 0.01) continue;
            ++checked;
            if ((distance > 0) != ((at(canvas, x, y) & 0xFFFFFF) != 0)) {
                return testing::AssertionFailure()
                       << '(' << x << ", " << y << ") lies " << distance << " inside";
            }
        }
    }
    return testing::AssertionResult(checked > 0) << "nothing checked";
}

TEST(Painter, ATurnedPictureCoversThePixelsWhoseCentresLieInside) {
    const SDL_FRect place{14.3F, 9.8F, 41.6F, 17.2F};
    const double turn = 30 * std::numbers::pi / 180;
    std::vector<SDL_FPoint> corners;
    for (const auto& [x, y] : {std::pair{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}) {
        const double dx = x * place.w / 2;
        const double dy = y * place.h / 2;
        corners.push_back(
            {static_cast<float>(place.x + place.w / 2 + dx * std::cos(turn) - dy * std::sin(turn)),
             static_cast<float>(place.y + place.h / 2 + dx * std::sin(turn) +
                                dy * std::cos(turn))});
    }
    auto picture = surface(5, 3, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(picture.get(), nullptr, 0xFFFFFFFF);
    for (const bool isSharp : {false, true}) {
        const auto canvas = surface(70, 50, SDL_PIXELFORMAT_RGB888);
        Painter painter(*canvas);
        painter.fill(black);
        painter.picture(*picture, false, place, 30, white, isSharp);
        EXPECT_TRUE(coversCentres(*canvas, corners)) << isSharp;
    }
}

/// Where the centre of pixel (x, y) lands in a picture drawn over `place` and turned about its
/// centre, in texels; none if it lands within a hundredth of a texel of the edge, or outside.
std::optional<std::pair<double, double>> texelsAt(const SDL_Surface& picture,
                                                  const SDL_FRect& place, float degrees, int x,
                                                  int y) {
    const double turn = degrees * std::numbers::pi / 180;
    // A quarter turn is exact, so that samples halfway between texels stay there.
    const bool isQuarter = std::fmod(degrees, 90.0F) == 0;
    const double cosine = isQuarter ? std::round(std::cos(turn)) : std::cos(turn);
    const double sine = isQuarter ? std::round(std::sin(turn)) : std::sin(turn);
    const double dx = x + 0.5 - (place.x + place.w / 2);
    const double dy = y + 0.5 - (place.y + place.h / 2);
    const double u = (dx * cosine + dy * sine) * picture.w / place.w + picture.w / 2.0;
    const double v = (dy * cosine - dx * sine) * picture.h / place.h + picture.h / 2.0;
    constexpr double margin = 0.01;
    if (u < margin || v < margin || u > picture.w - margin || v > picture.h - margin) {
        return std::nullopt;
    }
    return std::pair{u, v};
}

/// A picture's colour at texel coordinates (u, v) by bilinear sampling with clamp to edge, worked
/// out in floating point; with `isRoundedEachWay`, rounded to whole after mixing down and again
/// after mixing across.
Colour bilinearAt(SDL_Surface& picture, double u, double v, bool isRoundedEachWay = false) {
    const double s = std::clamp(u - 0.5, 0.0, picture.w - 1.0);
    const double t = std::clamp(v - 0.5, 0.0, picture.h - 1.0);
    const int left = static_cast<int>(s);
    const int top = static_cast<int>(t);
    const int right = std::min(left + 1, picture.w - 1);
    const int bottom = std::min(top + 1, picture.h - 1);
    const double across = s - left;
    const double down = t - top;
    const auto rounded = [&](double value) {
        return isRoundedEachWay ? std::floor(value + 0.5) : value;
    };
    const auto channel = [&](std::uint8_t Colour::*of) {
        const auto texel = [&](int x, int y) { return colourAt(picture, x, y).*of; };
        const double leftColumn =
            rounded(texel(left, top) * (1 - down) + texel(left, bottom) * down);
        const double rightColumn =
            rounded(texel(right, top) * (1 - down) + texel(right, bottom) * down);
        return static_cast<std::uint8_t>(
            std::floor(leftColumn * (1 - across) + rightColumn * across + 0.5));
    };
    return {channel(&Colour::red), channel(&Colour::green), channel(&Colour::blue)};
}

struct Placed {
    SDL_FRect place;
    float degrees;
};

/// Paints the picture smoothly over each place on black, and holds every pixel whose centre lies
/// inside to its bilinear sample, within `tolerance`.
void expectBilinear(SDL_Surface& picture, std::span<const Placed> placings, bool isRoundedEachWay,
                    int tolerance) {
    for (const auto& [place, degrees] : placings) {
        SCOPED_TRACE(testing::Message() << "at " << place.x << ", " << place.y << ", width "
                                        << place.w << ", turned " << degrees);
        const auto canvas = surface(40, 40, SDL_PIXELFORMAT_RGB888);
        Painter painter(*canvas);
        painter.fill(black);
        painter.picture(picture, false, place, degrees, white, false);
        int checked = 0;
        for (int y = 0; y < canvas->h; ++y) {
            for (int x = 0; x < canvas->w; ++x) {
                const auto texels = texelsAt(picture, place, degrees, x, y);
                if (!texels) continue;
                ++checked;
                const Colour wanted =
                    bilinearAt(picture, texels->first, texels->second, isRoundedEachWay);
                const Colour found = colourAt(*canvas, x, y);
                ASSERT_LE(differenceOf(found, wanted), tolerance)
                    << '(' << x << ", " << y << ") is " << +found.red << ' ' << +found.green << ' '
                    << +found.blue << ", not " << +wanted.red << ' ' << +wanted.green << ' '
                    << +wanted.blue;
            }
        }
        EXPECT_GT(checked, 20);
    }
}

TEST(Painter, ScaledAndTurnedPicturesAreSampledBilinearly) {
    // Scaled up and down, upright, half turned and turned a little, off whole pixels: every pixel
    // whose centre lies inside is the picture's bilinear sample there, but for 8-bit weights.
    const auto picture = pattern(9, 7, false);
    const Placed placings[] = {
        {{3.4F, 2.7F, 21.3F, 16.6F}, 0},    {{5.1F, 4.3F, 6.2F, 5.1F}, 0},
        {{6.6F, 3.2F, 19.7F, 23.1F}, 180},  {{9.3F, 6.1F, 20.4F, 15.9F}, 23},
        {{8.8F, 7.4F, 17.2F, 12.6F}, -130},
    };
    expectBilinear(*picture, placings, false, 2);
}

TEST(Painter, PixelsBeyondAPicturesOpaqueHullAreLeftAsBlendingNothingLeavesThem) {
    // A diamond of many opacities, its edge solid, in a clear margin; painted over a pattern with
    // its hull and without, at whole and fractional places, scaled either way, upright, half and
    // quarter turned and turned a little, tinted: every pixel alike.
    auto picture = pattern(30, 24, true);
    for (int y = 0; y < picture->h; ++y) {
        for (int x = 0; x < picture->w; ++x) {
            const int distance = std::abs(2 * x - 29) + std::abs(2 * y - 23);
            std::uint32_t& texel = at(*picture, x, y);
            if (distance > 22) texel &= 0x00FFFFFF;
            if (distance == 22) texel |= 0xFF000000;
        }
    }
    const OpaqueHull hull = opaqueHullOf(*picture);
    ASSERT_GT(hull.left, 0);
    const Placed placings[] = {
        {{3.4F, 2.7F, 61.3F, 46.6F}, 0},
        {{5.1F, 4.3F, 13.2F, 11.1F}, 0},
        {{6.6F, 3.2F, 49.7F, 43.1F}, 180},
        {{9.3F, 6.1F, 50.4F, 35.9F}, 23},
        {{8.8F, 7.4F, 37.2F, 32.6F}, -130},
        {{10, 6, 60, 48}, 90},
        {{2, 3, 30, 24}, 41},
    };
    for (const auto& [place, degrees] : placings) {
        SCOPED_TRACE(testing::Message() << "at " << place.x << ", " << place.y << ", width "
                                        << place.w << ", turned " << degrees);
        for (const Colour tint : {white, Colour{200, 120, 255, 140}}) {
            const auto bare = pattern(72, 64, false);
            const auto bounded = pattern(72, 64, false);
            Painter(*bare).picture(*picture, true, place, degrees, tint, false);
            Painter(*bounded).picture(*picture, true, place, degrees, tint, false, &hull);
            ASSERT_TRUE(near(*bounded, *bare, 0));
        }
    }
}

TEST(Painter, WiderLanesPaintThePixelsThatPairsPaint) {
    if (!painting::hasWideLanes()) GTEST_SKIP() << "the processor has no wider lanes";
    // Many opacities over a pattern, or only whole ones, turned by a little and by much, scaled up
    // and down, tinted, faded and not: long walks, short ones and those that end in the clamp to
    // the edge; upright and half turned, each row's texels mixed down once, rightwards and left.
    const Placed placings[] = {
        {{3.4F, 2.7F, 81.3F, 66.6F}, 7},    {{5.1F, 4.3F, 23.2F, 17.1F}, -33},
        {{6.6F, 3.2F, 99.7F, 73.1F}, 131},  {{1.3F, 6.1F, 30.4F, 25.9F}, 23},
        {{8.8F, 7.4F, 117.2F, 12.6F}, -97}, {{2.2F, 1.4F, 117.2F, 92.6F}, 0},
        {{4.7F, 3.9F, 101.4F, 88.3F}, 180}, {{7.6F, 2.1F, 44.5F, 61.2F}, 0},
    };
    const Colour tints[] = {white, Colour{255, 255, 255, 140}, Colour{200, 120, 255, 210}};
    for (const bool hasAlpha : {true, false}) {
        const auto picture = pattern(37, 29, hasAlpha);
        for (const auto& [place, degrees] : placings) {
            SCOPED_TRACE(testing::Message() << "width " << place.w << ", turned " << degrees
                                            << (hasAlpha ? "" : ", opaque"));
            for (const Colour tint : tints) {
                const auto wide = pattern(128, 112, false);
                const auto pairs = pattern(128, 112, false);
                Painter(*wide).picture(*picture, true, place, degrees, tint, false);
                painting::allowWideLanes(false);
                Painter(*pairs).picture(*picture, true, place, degrees, tint, false);
                painting::allowWideLanes(true);
                ASSERT_TRUE(near(*wide, *pairs, 0));
                // Alpha too, which the canvas keeps though the screen shows none of it.
                ASSERT_EQ(std::memcmp(wide->pixels, pairs->pixels, wide->pitch * wide->h), 0);
            }
        }
    }
}

TEST(Painter, SamplesThatFallOnWholeWeightsAreMixedExactly) {
    // Black beside white across (red), down (green) and both ways (blue), so that a weight off by
    // one 256th moves a colour. Scaled by a power of two and placed on 256ths of a pixel, every
    // sample falls on a 256th of a texel, which an 8-bit weight holds exactly; odd ones on some,
    // and on texel centres, the last one's among them, when placed on half pixels.
    auto picture = surface(10, 8, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < picture->h; ++y) {
        for (int x = 0; x < picture->w; ++x) {
            const std::uint32_t red = x % 2 * 255;
            const std::uint32_t green = y % 2 * 255;
            const std::uint32_t blue = (x + y) % 3 == 0 ? 255 : 0;
            at(*picture, x, y) = 0xFF000000 | red << 16 | green << 8 | blue;
        }
    }
    // Of a pixel, across and down.
    constexpr float nudgeX = 6.0F / 256;
    constexpr float nudgeY = 10.0F / 256;
    const Placed placings[] = {
        {{2 + nudgeX, 3 + nudgeY, 20, 16}, 0},    // Scaled up, upright: each texel mixed down once.
        {{2.5F, 3.5F, 20, 16}, 0},                // The same on texel centres.
        {{1 + nudgeX, 1 + nudgeY, 5, 8}, 0},      // Scaled down across.
        {{4.5F, 3 + nudgeY, 20, 16}, 180},        // Along rows leftwards.
        {{10 + nudgeX, 6 + nudgeY, 20, 16}, 90},  // Down columns.
        {{10.5F, 6.5F, 20, 16}, -90},
    };
    expectBilinear(*picture, placings, true, 0);
}

TEST(Painter, SmoothSamplingMixesStraightColoursAndClampsToTheEdge) {
    // Across a picture one texel tall, and down one a texel wide. Pixel centres at 0, 1 and 2 of
    // the picture: the edge texel, midway, and beyond it.
    for (const bool isDown : {false, true}) {
        SCOPED_TRACE(isDown ? "down" : "across");
        const auto step = [&](int i) { return isDown ? SDL_Point{0, i} : SDL_Point{i, 0}; };
        const auto pair = surface(1 + step(1).x, 1 + step(1).y, SDL_PIXELFORMAT_ARGB8888);
        at(*pair, 0, 0) = 0xFFC80028;
        at(*pair, step(1).x, step(1).y) = 0xFF0064F0;
        const auto line = surface(1 + step(3).x, 1 + step(3).y, SDL_PIXELFORMAT_RGB888);
        Painter painter(*line);
        painter.fill(black);
        const SDL_FRect place = isDown ? SDL_FRect{0, 0.5F, 1, 2} : SDL_FRect{0.5F, 0, 2, 1};
        painter.picture(*pair, false, place, 0, white, false);
        EXPECT_EQ(colourAt(*line, 0, 0), (Colour{200, 0, 40}));
        const Colour midway = colourAt(*line, step(1).x, step(1).y);
        EXPECT_NEAR(midway.red, 100, 1);
        EXPECT_NEAR(midway.green, 50, 1);
        EXPECT_NEAR(midway.blue, 140, 1);
        EXPECT_EQ(colourAt(*line, step(2).x, step(2).y), black);
    }

    auto picture = surface(2, 1, SDL_PIXELFORMAT_ARGB8888);
    const auto canvas = surface(4, 1, SDL_PIXELFORMAT_RGB888);
    Painter painter(*canvas);
    // Clear black beside solid white mixes to half-clear grey, not half-clear white.
    at(*picture, 0, 0) = 0x00000000;
    at(*picture, 1, 0) = 0xFFFFFFFF;
    painter.fill(black);
    painter.picture(*picture, true, {0.5F, 0, 2, 1}, 0, white, false);
    EXPECT_NEAR(colourAt(*canvas, 1, 0).red, 64, 1);

    // At and beyond the last column's or row's centre, the edge texel alone: a clear one there
    // takes nothing from the solid one within.
    auto corner = surface(2, 2, SDL_PIXELFORMAT_ARGB8888);
    at(*corner, 0, 0) = 0xFFFFFFFF;
    at(*corner, 1, 0) = at(*corner, 0, 1) = at(*corner, 1, 1) = 0x00FFFFFF;
    const auto square = surface(4, 4, SDL_PIXELFORMAT_RGB888);
    Painter scaled(*square);
    scaled.fill(black);
    scaled.picture(*corner, true, {0, 0, 4, 4}, 0, white, false);
    EXPECT_EQ(colourAt(*square, 0, 0), white);
    EXPECT_EQ(colourAt(*square, 3, 0), black);
    EXPECT_EQ(colourAt(*square, 0, 3), black);
}

sigjmp_buf beforeFault;

/// Runs `action`, and says whether it touched memory that cannot be touched, which would else end
/// the test run with a segmentation fault.
bool faults(const std::function<void()>& action) {
    struct sigaction returning {};
    returning.sa_handler = [](int) { siglongjmp(beforeFault, 1); };
    struct sigaction before {};
    sigaction(SIGSEGV, &returning, &before);
    const bool hasFaulted = sigsetjmp(beforeFault, 1) != 0;
    if (!hasFaulted) action();
    sigaction(SIGSEGV, &before, nullptr);
    return hasFaulted;
}

/// A copy of a picture whose every row lies against memory that cannot be read, just after its
/// last texel or just before its first, with such memory above and below it too, so that a read
/// outside the picture faults. The rest of each row's page
/// is poison, an opaque colour that the picture lacks, which shows wherever a read there counts.
class GuardedPicture {
public:
    GuardedPicture(const SDL_Surface& picture, bool isGuardAfter)
        : page_(sysconf(_SC_PAGESIZE)), size_((2 * picture.h + 4) * page_),
          memory_(static_cast<std::byte*>(
              mmap(nullptr, size_, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0))) {
        if (memory_ == MAP_FAILED) throw std::runtime_error("no memory");
        const auto texels = static_cast<std::size_t>(picture.w);
        const std::size_t pageTexels = page_ / 4;
        if (texels > pageTexels) throw std::runtime_error("too wide a picture to guard");
        // Row y on page 2 + 2y, each page beside a row unreadable: so too the rows at -1 and h.
        const std::size_t offset = isGuardAfter ? pageTexels - texels : 0;
        for (int y = 0; y < picture.h; ++y) {
            std::byte* rowPage = memory_ + (2 + 2 * y) * page_;
            mprotect(rowPage, page_, PROT_READ | PROT_WRITE);
            auto* row = reinterpret_cast<std::uint32_t*>(rowPage);
            std::fill_n(row, pageTexels, poison);
            std::memcpy(row + offset,
                        static_cast<const std::byte*>(picture.pixels) + y * picture.pitch,
                        texels * 4);
        }
        surface_.reset(require(SDL_CreateRGBSurfaceWithFormatFrom(
                                   memory_ + 2 * page_ + offset * 4, picture.w, picture.h, 32,
                                   static_cast<int>(2 * page_), SDL_PIXELFORMAT_ARGB8888),
                               "no surface")
                           .release());
    }

    ~GuardedPicture() {
        surface_.reset();
        munmap(memory_, size_);
    }

    GuardedPicture(const GuardedPicture&) = delete;
    GuardedPicture& operator=(const GuardedPicture&) = delete;

    SDL_Surface& operator*() const { return *surface_; }

    static constexpr std::uint32_t poison = 0xFFFF00FF;

private:
    std::size_t page_;
    std::size_t size_;
    std::byte* memory_;
    SdlPointer<SDL_Surface> surface_;
};

TEST(Painter, ReadsNoTexelOutsideThePicture) {
    // Pictures one texel across or down, and wider, placed so that samples fall on and beyond
    // every edge: scaled up and down, on the last texel's centre in one direction or both and off
    // centres in the other, turned a little and by quarters.
    struct Placing {
        float x;
        float y;
        float scaleX;
        float scaleY;
        float degrees;
    };
    const Placing placings[] = {
        {4, 4, 1, 1, 0},
        {4, 4.5F, 1, 1, 0},
        {4.5F, 4.25F, 1, 1, 0},
        {3, 2, 3, 3, 0},
        {3, 2, 1.0F / 3, 1.0F / 3, 0},
        {4, 4.5F, 1, 1, 90},
        {4.5F, 4, 1, 1, 90},
        {3.3F, 2.6F, 3.5F, 3.5F, 0},
        {5.2F, 4.1F, 0.6F, 0.7F, 0},
        {14.7F, 9.2F, 2.3F, 2.9F, 33},
        {10, 8, 2, 3, 90},
        {10.5F, 8.25F, 2, 2, -90},
        {12, 6, 1.5F, 1.5F, 180},
        {9.6F, 7.3F, 3, 1.7F, -141},
    };
    for (const auto& [width, height] : {std::pair{1, 1}, {1, 4}, {6, 1}, {6, 4}}) {
        const auto plain = pattern(width, height, true);
        for (const bool isGuardAfter : {true, false}) {
            const GuardedPicture guarded(*plain, isGuardAfter);
            for (const Placing& placing : placings) {
                for (const bool blends : {true, false}) {
                    for (const bool isSharp : {true, false}) {
                        SCOPED_TRACE(testing::Message()
                                     << width << " by " << height << ", guard after "
                                     << isGuardAfter << ", at " << placing.x << ", " << placing.y
                                     << " turned " << placing.degrees << ", blends " << blends
                                     << ", sharp " << isSharp);
                        const SDL_FRect place{placing.x, placing.y,
                                              static_cast<float>(width) * placing.scaleX,
                                              static_cast<float>(height) * placing.scaleY};
                        const auto paint = [&](const SDL_Surface& picture) {
                            auto canvas = surface(40, 30, SDL_PIXELFORMAT_RGB888);
                            Painter painter(*canvas);
                            painter.fill(grey);
                            painter.picture(picture, blends, place, placing.degrees, white,
                                            isSharp);
                            return canvas;
                        };
                        SdlPointer<SDL_Surface> found;
                        ASSERT_FALSE(faults([&] { found = paint(*guarded); }))
                            << "read outside the picture";
                        EXPECT_TRUE(near(*found, *paint(*plain), 0));
                    }
                }
            }
        }
    }
}

/// A strip of triangles along a slanting band, and the band's corners clockwise. On centres, every
/// edge runs through pixel centres, where the fill rule decides, and the rungs between the pieces
/// stand upright, or lie flat when the band is turned.
struct Ribbon {
    enum Kind { slanting, onCentres, onCentresTurned };

    Ribbon(int pieces, SDL_Color colour, Kind kind = slanting) {
        for (int i = 0; i <= pieces; ++i) {
            const auto along = static_cast<float>(i);
            SDL_FPoint top{3.3F + 57.1F * along / static_cast<float>(pieces), 0};
            top.y = 4.7F + 0.37F * top.x;
            SDL_FPoint bottom{top.x - 2.1F, top.y + 11.6F};
            if (kind != slanting) {
                top = {3.5F + 4 * along, 4.5F + 2 * along};
                bottom = {top.x, top.y + 12};
            }
            if (kind == onCentresTurned) {
                std::swap(top.x, top.y);
                std::swap(bottom.x, bottom.y);
            }
            corners.push_back({top, colour});
            corners.push_back({bottom, colour});
        }
        for (int i = 0; i < pieces; ++i) {
            for (const int corner : {0, 2, 1, 1, 2, 3}) indices.push_back(2 * i + corner);
        }
        outline = {corners.front().position, corners[corners.size() - 2].position,
                   corners.back().position, corners[1].position};
        if (kind == onCentresTurned) std::reverse(outline.begin(), outline.end());
    }

    std::vector<SDL_Vertex> corners;
    std::vector<int> indices;
    std::vector<SDL_FPoint> outline;
};

TEST(Painter, TrianglesSharingAnEdgeLeaveNoSeamAndPaintNoPixelTwice) {
    for (const auto& [pieces, kind] : {std::pair{1, Ribbon::slanting},
                                       {7, Ribbon::slanting},
                                       {100, Ribbon::slanting},
                                       {10, Ribbon::onCentres},
                                       {10, Ribbon::onCentresTurned}}) {
        SCOPED_TRACE(testing::Message() << pieces << " pieces, kind " << kind);
        const Ribbon ribbon(pieces, {255, 255, 255, 128}, kind);
        const auto canvas = surface(70, 50, SDL_PIXELFORMAT_RGB888);
        Painter painter(*canvas);
        painter.fill(black);
        painter.triangles(ribbon.corners, ribbon.indices);
        EXPECT_TRUE(coversCentres(*canvas, ribbon.outline));
        for (int y = 0; y < canvas->h; ++y) {
            for (int x = 0; x < canvas->w; ++x) {
                const std::uint32_t pixel = at(*canvas, x, y) & 0xFFFFFF;
                ASSERT_TRUE(pixel == 0 || pixel == 0x808080) << x << ", " << y << ": " << pixel;
            }
        }
    }
}

TEST(Painter, TrianglesStayWithinTheClip) {
    const Ribbon ribbon(5, {255, 255, 255, 255});
    const auto canvas = surface(70, 50, SDL_PIXELFORMAT_RGB888);
    Painter painter(*canvas);
    painter.fill(black);
    painter.clip(&middle);
    painter.triangles(ribbon.corners, ribbon.indices);
    for (int y = 0; y < canvas->h; ++y) {
        for (int x = 0; x < canvas->w; ++x) {
            const SDL_Point point{x, y};
            const bool isPainted = (at(*canvas, x, y) & 0xFFFFFF) != 0;
            const bool isInside = inside(ribbon.outline, x + 0.5, y + 0.5) > 0.01;
            if (SDL_PointInRect(&point, &middle)) {
                ASSERT_EQ(isPainted, isInside) << x << ", " << y;
            } else {
                ASSERT_FALSE(isPainted) << x << ", " << y;
            }
        }
    }
}

TEST(Painter, CornerColoursAreMixedAcrossATriangle) {
    // Red at the top left, green at the top right and blue at the bottom left, 30 pixels apart.
    const SDL_Vertex corners[] = {
        {{0, 0}, {255, 0, 0, 255}}, {{30, 0}, {0, 255, 0, 255}}, {{0, 30}, {0, 0, 255, 128}}};
    const auto canvas = surface(32, 32, SDL_PIXELFORMAT_RGB888);
    Painter painter(*canvas);
    painter.fill(black);
    painter.triangles(corners, {});
    for (const auto& [x, y] : {std::pair{0, 0}, {28, 0}, {0, 28}, {9, 9}, {20, 3}, {4, 17}}) {
        const double across = (x + 0.5) / 30;
        const double down = (y + 0.5) / 30;
        const double alpha = 1 - down * 127 / 255;
        const Colour found = colourAt(*canvas, x, y);
        EXPECT_NEAR(found.red, 255 * (1 - across - down) * alpha, 1.5) << x << ", " << y;
        EXPECT_NEAR(found.green, 255 * across * alpha, 1.5) << x << ", " << y;
        EXPECT_NEAR(found.blue, 255 * down * alpha, 1.5) << x << ", " << y;
    }
    EXPECT_EQ(at(*canvas, 16, 16) & 0xFFFFFF, 0U);
}

TEST(Painter, NothingIsPaintedOffTheCanvasOrWithNoArea) {
    const auto picture = pattern(24, 16, true);
    const auto canvas = surface(40, 30, SDL_PIXELFORMAT_RGB888);
    Painter painter(*canvas);
    painter.fill(grey);
    const std::vector<std::uint32_t> before(static_cast<std::uint32_t*>(canvas->pixels),
                                            static_cast<std::uint32_t*>(canvas->pixels) + 40 * 30);
    for (const SDL_FRect& place : std::initializer_list<SDL_FRect>{{-45, 5, 24, 16},
                                                                   {55, 5, 24, 16},
                                                                   {5, -36, 24, 16},
                                                                   {-1e7F, -1e7F, 24, 16},
                                                                   {3e30F, 0, 1e30F, 16},
                                                                   {5, 5, 0, 16},
                                                                   {5, 5, 24, -3},
                                                                   {NAN, 5, 24, 16},
                                                                   {5, 5, INFINITY, 16}}) {
        for (const float degrees : {0.0F, 90.0F, 33.0F, NAN}) {
            for (const bool isSharp : {true, false}) {
                painter.picture(*picture, true, place, degrees, white, isSharp);
            }
        }
    }
    painter.picture(*picture, true, {5, 5, 24, 16}, 0, {255, 255, 255, 0}, true);
    const SDL_Vertex corners[] = {{{-10, -10}, {255, 0, 0, 255}}, {{-1, -30}, {255, 0, 0, 255}},
                                  {{-5, 45}, {255, 0, 0, 255}},   {{5, 5}, {255, 0, 0, 255}},
                                  {{15, 15}, {255, 0, 0, 255}},   {{25, 25}, {255, 0, 0, 255}}};
    const int indices[] = {0, 1, 2, 3, 4, 5, 3, 3, 4, 0, 1, 6, -1, 3, 4};
    painter.triangles(corners, indices);
    EXPECT_TRUE(std::memcmp(before.data(), canvas->pixels, before.size() * 4) == 0);

    // The same picture a little moved does paint, so the check above has teeth.
    painter.picture(*picture, true, {-20, 5, 24, 16}, 0, white, true);
    EXPECT_FALSE(std::memcmp(before.data(), canvas->pixels, before.size() * 4) == 0);
}

/// Pictures smooth and sharp, turned and scaled, blended and copied, and triangles, across every
/// row of the canvas.
void paintFrame(Painter& painter, const SDL_Surface& picture, const Ribbon& ribbon) {
    painter.fill(grey);
    painter.picture(picture, true, {-7.3F, 4.1F, 150, 90}, 17, white, false);
    painter.picture(picture, false, {60, 70, 48, 32}, 0, {200, 100, 30}, true);
    painter.picture(picture, true, {90.5F, -3, 24, 160}, -90, {40, 250, 128, 200}, false);
    painter.triangles(ribbon.corners, ribbon.indices);
}

TEST(Painter, AFramePaintedInBandsIsTheFramePaintedWhole) {
    // With one helper, as on a machine of two cores, and with several. The helpers are held up,
    // and the caller leaves them a band each, so that a painting that returns before all of them
    // are done shows it.
    const auto picture = pattern(24, 16, true);
    const Ribbon ribbon(9, {255, 40, 90, 160});
    const auto whole = surface(160, 120, SDL_PIXELFORMAT_RGB888);
    Painter painter(*whole);
    paintFrame(painter, *picture, ribbon);
    const auto caller = std::this_thread::get_id();
    for (const int bands : {2, 5}) {
        SCOPED_TRACE(testing::Message() << bands << " bands");
        const auto banded = surface(160, 120, SDL_PIXELFORMAT_RGB888);
        std::atomic<bool> isHelped = false;
        BandedPainting painting(bands);
        painting(*banded, [&](Painter& band) {
            if (std::this_thread::get_id() != caller) {
                isHelped = true;
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            } else {
                const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
                while (!isHelped && std::chrono::steady_clock::now() < giveUp) {
                    std::this_thread::yield();
                }
            }
            paintFrame(band, *picture, ribbon);
        });
        EXPECT_TRUE(isHelped);
        EXPECT_TRUE(near(*banded, *whole, 0));
    }
}

/// The threads of this process.
int threadCount() {
    return static_cast<int>(std::distance(std::filesystem::directory_iterator("/proc/self/task"),
                                          std::filesystem::directory_iterator()));
}

TEST(Painter, ALargeFrameIsPaintedOnNoMoreThreadsThanItsCoresMayRun) {
    cpu_set_t allowed;
    ASSERT_EQ(sched_getaffinity(0, sizeof allowed, &allowed), 0);
    if (CPU_COUNT(&allowed) < 3) GTEST_SKIP() << "too few cores to leave some out";
    cpu_set_t two;
    CPU_ZERO(&two);
    for (int core = 0; CPU_COUNT(&two) < 2; ++core) {
        if (CPU_ISSET(core, &allowed)) CPU_SET(core, &two);
    }
    // The helpers start on the cores of the thread that starts them.
    ASSERT_EQ(sched_setaffinity(0, sizeof two, &two), 0);
    const int before = threadCount();
    {
        const auto canvas = surface(2560, 1440, SDL_PIXELFORMAT_RGB888);
        BandedPainting painting;
        painting(*canvas, [](Painter& band) { band.fill(grey); });
        EXPECT_EQ(threadCount() - before, 1);
        EXPECT_EQ(colourAt(*canvas, 2559, 1439), grey);
    }
    sched_setaffinity(0, sizeof allowed, &allowed);
}

}  // namespace
}  // namespace gullywump
