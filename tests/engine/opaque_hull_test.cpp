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

}  // namespace
}  // namespace gullywump
