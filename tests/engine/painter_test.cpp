#include "engine/display/painter.h"

#include <gmock/gmock.h>

#include <cmath>
#include <cstring>
#include <numbers>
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

testing::AssertionResult near(SDL_Surface& found, SDL_Surface& wanted, int tolerance) {
    for (int y = 0; y < found.h; ++y) {
        for (int x = 0; x < found.w; ++x) {
            const Colour a = colourAt(found, x, y);
            const Colour b = colourAt(wanted, x, y);
            const int difference = std::max(
                {std::abs(a.red - b.red), std::abs(a.green - b.green), std::abs(a.blue - b.blue)});
            if (difference > tolerance) {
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
        painter.clip(drawn.clip);
        painter.fill(grey);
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

}  // namespace
}  // namespace gullywump
