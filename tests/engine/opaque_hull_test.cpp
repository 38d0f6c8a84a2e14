#include "engine/display/opaque_hull.h"

#include <gmock/gmock.h>

#include "engine/display/painter.h"

namespace gullywump {
namespace {

/// The first and one past the last column of the canvas where any red shows.
std::pair<int, int> redColumns(SDL_Surface& canvas) {
    int first = canvas.w;
    int end = 0;
    for (int x = 0; x < canvas.w; ++x) {
        const auto pixel = static_cast<const std::uint32_t*>(canvas.pixels)[x];
        if ((pixel & 0x00FF0000) == 0) continue;
        first = std::min(first, x);
        end = x + 1;
    }
    return {first, end};
}

// A picture of one solid texel and one clear one, scaled up 20 times: a smooth filter carries the
// solid texel half a texel, 10 pixels, beyond its edge, and the hull that decides what is out of
// sight must reach as far.
TEST(OpaqueHull, ReachesAsFarAsASmoothFilterCarriesThePicture) {
    auto picture = require(SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 32, SDL_PIXELFORMAT_ARGB8888),
                           "no picture");
    static_cast<std::uint32_t*>(picture->pixels)[0] = 0xFFFF0000;
    static_cast<std::uint32_t*>(picture->pixels)[1] = 0x00000000;
    const OpaqueHull hull = opaqueHullOf(*picture);
    const Size texels{2, 1};

    for (const float left : {-25.0F, -31.0F, 50.0F}) {
        SCOPED_TRACE("placed from x = " + std::to_string(left));
        auto canvas = require(
            SDL_CreateRGBSurfaceWithFormat(0, 100, 1, 32, SDL_PIXELFORMAT_ARGB8888), "no canvas");
        SDL_FillRect(canvas.get(), nullptr, 0xFF000000);
        const SDL_FRect place{left, 0, 40, 1};
        Painter(*canvas).picture(*picture, true, place, 0, {255, 255, 255, 255}, false);
        const auto [first, end] = redColumns(*canvas);

        // Where any of it shows, it is never taken to lie out of sight; and it reaches no more
        // than two pixels further than the faintest of it that shows.
        const bool isSeen = first < end;
        EXPECT_EQ(isSeen, left != -31.0F) << "what the painter shows";
        EXPECT_EQ(hull.smoothed(texels).liesBeyond({0, 0, 100, 1}, texels, place, 0), !isSeen);
        if (isSeen) {
            const Box beyondTheRed{static_cast<float>(end) + 2, 0, 100, 1};
            EXPECT_TRUE(hull.smoothed(texels).liesBeyond(beyondTheRed, texels, place, 0));
        }
    }
}

// A wholly clear picture shows nothing wherever it is drawn, so nothing of it is a change.
TEST(OpaqueHull, OfAClearPictureLiesNowhere) {
    auto picture = require(SDL_CreateRGBSurfaceWithFormat(0, 4, 3, 32, SDL_PIXELFORMAT_ARGB8888),
                           "no picture");
    SDL_FillRect(picture.get(), nullptr, 0x00FF0000);
    const Size texels{4, 3};
    const OpaqueHull hull = opaqueHullOf(*picture).smoothed(texels);
    for (const float degrees : {0.0F, 30.0F}) {
        const SDL_FRect place{10, 10, 40, 30};
        EXPECT_FALSE(hull.boxOnceDrawn(texels, place, degrees)) << degrees << " degrees";
        EXPECT_TRUE(hull.liesBeyond({0, 0, 100, 100}, texels, place, degrees)) << degrees;
    }
}

// A diamond of solid red in clear red, so that the filter fades only its alpha, scaled up 8 times
// and turned: every pixel where red shows, by the slanting sides too, lies within the hull. And the
// hull hugs it: it leaves out each pixel more than a texel from all the red, a little more than
// the octagon's slanting sides stand off the staircase of texels that they cut across.
TEST(OpaqueHull, HoldsWhatASmoothFilterShowsOfADiamondOnEveryTurn) {
    constexpr int texels = 7;
    auto picture =
        require(SDL_CreateRGBSurfaceWithFormat(0, texels, texels, 32, SDL_PIXELFORMAT_ARGB8888),
                "no picture");
    for (int y = 0; y < texels; ++y) {
        for (int x = 0; x < texels; ++x) {
            const bool isSolid = std::abs(x - 3) + std::abs(y - 3) <= 2;
            static_cast<std::uint32_t*>(picture->pixels)[y * picture->pitch / 4 + x] =
                isSolid ? 0xFFFF0000 : 0x00FF0000;
        }
    }
    const Size size{texels, texels};
    const OpaqueHull hull = opaqueHullOf(*picture).smoothed(size);

    constexpr int across = 80;
    for (const float degrees : {0.0F, 30.0F, 45.0F, -100.0F}) {
        SCOPED_TRACE(testing::Message() << "turned " << degrees);
        auto canvas =
            require(SDL_CreateRGBSurfaceWithFormat(0, across, across, 32, SDL_PIXELFORMAT_ARGB8888),
                    "no canvas");
        SDL_FillRect(canvas.get(), nullptr, 0xFF000000);
        const SDL_FRect place{12.3F, 11.6F, 56, 56};
        Painter(*canvas).picture(*picture, true, place, degrees, {255, 255, 255, 255}, false);
        const auto isRed = [&](int x, int y) {
            if (x < 0 || y < 0 || x >= across || y >= across) return false;
            const auto pixel = static_cast<const std::uint32_t*>(canvas->pixels)[y * across + x];
            return (pixel & 0x00FF0000) != 0;
        };
        const auto isNearRed = [&](int x, int y) {
            constexpr int reach = 8;
            for (int dy = -reach; dy <= reach; ++dy) {
                for (int dx = -reach; dx <= reach; ++dx) {
                    if (isRed(x + dx, y + dy)) return true;
                }
            }
            return false;
        };
        int shown = 0;
        for (int y = 0; y < across; ++y) {
            for (int x = 0; x < across; ++x) {
                const Box pixel{static_cast<float>(x), static_cast<float>(y),
                                static_cast<float>(x + 1), static_cast<float>(y + 1)};
                const bool liesBeyond = hull.liesBeyond(pixel, size, place, degrees);
                if (isRed(x, y)) {
                    ++shown;
                    ASSERT_FALSE(liesBeyond) << "red at " << x << ", " << y;
                } else if (!isNearRed(x, y)) {
                    ASSERT_TRUE(liesBeyond) << "no red near " << x << ", " << y;
                }
            }
        }
        EXPECT_GT(shown, 1000);
    }
}

}  // namespace
}  // namespace gullywump
