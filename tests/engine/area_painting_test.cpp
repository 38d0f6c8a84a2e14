#include <gmock/gmock.h>

#include <cstring>
#include <functional>

#include "engine/display/painter.h"

namespace gullywump {
namespace {

constexpr Colour sand{200, 180, 120};

SdlPointer<SDL_Surface> canvas(int width, int height) {
    return require(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888),
                   "no canvas");
}

std::uint32_t pixelAt(const SDL_Surface& pixels, int x, int y) {
    return static_cast<const std::uint32_t*>(pixels.pixels)[y * pixels.pitch / 4 + x] & 0xFFFFFF;
}

/// Texels that differ from their neighbours in every channel and in opacity, so that a sample
/// taken a step off its place shows.
SdlPointer<SDL_Surface> texels(int width, int height) {
    auto picture =
        require(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888),
                "no texels");
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const auto alpha = static_cast<std::uint32_t>(80 + (x * 53 + y * 31) % 176);
            static_cast<std::uint32_t*>(picture->pixels)[y * picture->pitch / 4 + x] =
                alpha << 24 | (x * 41 + y * 7) % 256 << 16 | (y * 29 + x * 3) % 256 << 8 |
                (x * y * 13) % 256;
        }
    }
    return picture;
}

/// The pixels of `found` that differ from `wanted` within `within`, and those outside it that
/// differ from `untouched`.
long differences(const SDL_Surface& found, const SDL_Surface& wanted, const SDL_Rect& within,
                 const SDL_Surface& untouched) {
    long count = 0;
    for (int y = 0; y < found.h; ++y) {
        for (int x = 0; x < found.w; ++x) {
            const SDL_Point point{x, y};
            const SDL_Surface& meant = SDL_PointInRect(&point, &within) ? wanted : untouched;
            count += pixelAt(found, x, y) != pixelAt(meant, x, y) ? 1 : 0;
        }
    }
    return count;
}

const SDL_Vertex tinted[] = {{{-40.3F, 12.2F}, {255, 20, 90, 255}},
                             {{590.6F, 31.7F}, {10, 240, 60, 200}},
                             {{220.1F, 187.4F}, {40, 70, 250, 120}}};

TEST(AreaPainting, ClippingColumnsChangesNoPixelWithinTheClip) {
    const auto picture = texels(61, 23);
    const auto paintPicture = [&](SDL_FRect place, float degrees, bool isSharp) {
        return [=, &picture](Painter& painter) {
            painter.picture(*picture, true, place, degrees, white, isSharp);
        };
    };
    const std::pair<const char*, std::function<void(Painter&)>> drawings[] = {
        {"scaled", paintPicture({12.4F, 9.7F, 587.3F, 141.9F}, 0, false)},
        {"scaled from beyond the left edge",
         paintPicture({-80.6F, 9.7F, 587.3F, 141.9F}, 0, false)},
        {"turned", paintPicture({60.2F, 30.9F, 480.5F, 120.3F}, 23, false)},
        {"half turned", paintPicture({12.4F, 9.7F, 587.3F, 141.9F}, 180, false)},
        {"scaled sharp", paintPicture({12.4F, 9.7F, 587.3F, 141.9F}, 0, true)},
        {"triangle", [](Painter& painter) { painter.triangles(tinted, {}); }},
    };
    // From a column within a stretch, and a rectangle in the middle of the canvas.
    const SDL_Rect clips[] = {{301, 0, 339, 200}, {37, 0, 603, 200}, {301, 40, 97, 60}};
    for (const auto& [name, paint] : drawings) {
        for (const SDL_Rect& clip : clips) {
            SCOPED_TRACE(testing::Message()
                         << name << ", clipped from " << clip.x << ", " << clip.y);
            const auto untouched = canvas(640, 200);
            Painter(*untouched).fill(sand);
            const auto whole = canvas(640, 200);
            Painter wholly(*whole);
            wholly.fill(sand);
            paint(wholly);
            const auto clipped = canvas(640, 200);
            Painter inPart(*clipped);
            inPart.fill(sand);
            inPart.clip(&clip);
            paint(inPart);
            EXPECT_EQ(differences(*clipped, *whole, clip, *untouched), 0);
        }
    }
}

TEST(AreaPainting, FillKeepsToTheClipAndTheRows) {
    const auto pixels = canvas(50, 40);
    Painter(*pixels).fill(sand);
    Painter band(*pixels, 10, 30);
    const SDL_Rect clip{20, 5, 10, 40};
    band.clip(&clip);
    band.fill(black);
    for (int y = 0; y < pixels->h; ++y) {
        for (int x = 0; x < pixels->w; ++x) {
            const bool isInside = x >= 20 && x < 30 && y >= 10 && y < 30;
            ASSERT_EQ(pixelAt(*pixels, x, y), isInside ? 0U : 0xC8B478U) << x << ", " << y;
        }
    }
}

}  // namespace
}  // namespace gullywump
