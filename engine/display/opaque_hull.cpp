/*
 * Finds an octagon around the visible pixels of a picture and works out where it lands once the
 * picture is placed, scaled and turned. `opaqueHullOf` reads the pixels once; after that the eight
 * bounds alone answer whether the picture can touch an area and which upright box it fills. Both
 * questions go through `Placing`, which ties texels to the screen. A hull whose right is not
 * beyond its left stands for a picture that shows nothing.
 */
#include "engine/display/opaque_hull.h"

#include <algorithm>
#include <optional>

namespace gullywump {
namespace {

/// The values that `normal` takes over the hull, in texels.
struct Bound {
    Vec2 normal;
    float low;
    float high;
};

/// A picture of `texels` drawn over `place`, turned about its centre.
struct Placing {
    Placing(Size texels, const SDL_FRect& place, float degrees)
        : along{std::cos(toRadians(degrees)), std::sin(toRadians(degrees))},
          across{-along.y, along.x}, centre{place.x + place.w / 2, place.y + place.h / 2},
          texelsPerPixel{texels.width / place.w, texels.height / place.h}, middle{
                                                                               texels.width / 2,
                                                                               texels.height / 2} {}

    // With 64 texels over 32 pixels there are 2 texels to a pixel, so texel 48, 16 from the
    // middle, lies 8 pixels from the centre along the turned axis.
    Vec2 onScreen(Vec2 texel) const {
        const Vec2 local = texel - middle;
        return centre + along * (local.x / texelsPerPixel.x) +
               across * (local.y / texelsPerPixel.y);
    }

    Vec2 along;
    Vec2 across;
    Vec2 centre;
    Vec2 texelsPerPixel;
    Vec2 middle;
};

}  // namespace

// The diagonal bounds pass through the corners only, so they cut nothing off.
OpaqueHull OpaqueHull::whole(Size size) {
    return {.right = size.width,
            .bottom = size.height,
            .sumHigh = size.width + size.height,
            .differenceLow = -size.height,
            .differenceHigh = size.width};
}

OpaqueHull OpaqueHull::smoothed(Size size) const {
    if (right <= left) return *this;  // Nothing shows, however it is filtered.
    const OpaqueHull picture = whole(size);
    // Half a texel in x and half in y together move x + y, or x - y, by a whole one, hence the 1
    // on the diagonals.
    return {.left = std::max(left - 0.5F, picture.left),
            .right = std::min(right + 0.5F, picture.right),
            .top = std::max(top - 0.5F, picture.top),
            .bottom = std::min(bottom + 0.5F, picture.bottom),
            .sumLow = std::max(sumLow - 1, picture.sumLow),
            .sumHigh = std::min(sumHigh + 1, picture.sumHigh),
            .differenceLow = std::max(differenceLow - 1, picture.differenceLow),
            .differenceHigh = std::min(differenceHigh + 1, picture.differenceHigh)};
}

bool OpaqueHull::liesBeyond(const Box& area, Size texels, const SDL_FRect& place,
                            float degrees) const {
    const Placing placing(texels, place, degrees);
    const auto& [along, across, centre, texelsPerPixel, middle] = placing;
    const Vec2 areaHalf{area.size().width / 2, area.size().height / 2};
    const Vec2 areaFromCentre = area.centre() - centre;

    // Apart along any one normal, they never meet.
    const auto isApart = [&](const Bound& bound) {
        const Vec2 local{bound.normal.x * texelsPerPixel.x, bound.normal.y * texelsPerPixel.y};
        const Vec2 normal = along * local.x + across * local.y;
        const float offset = bound.normal.x * middle.x + bound.normal.y * middle.y;
        const float at = areaFromCentre.x * normal.x + areaFromCentre.y * normal.y;
        const float reach = areaHalf.x * std::abs(normal.x) + areaHalf.y * std::abs(normal.y);
        // Strictly less or more, so shapes that just share an edge are taken to meet.
        return at + reach < bound.low - offset || at - reach > bound.high - offset;
    };
    // The diagonal normals need not be of length one, since their bounds are sums and differences
    // on the same scale.
    const Bound bounds[] = {{{1, 0}, left, right},
                            {{0, 1}, top, bottom},
                            {{1, 1}, sumLow, sumHigh},
                            {{1, -1}, differenceLow, differenceHigh}};
    if (std::ranges::any_of(bounds, isApart)) return true;

    // And along the area's own axes.
    const auto box = boxOnceDrawn(texels, place, degrees);
    // The box is upright, as the area is, so comparing the two tests the area's axes. No box means
    // that nothing shows, which lies beyond any area.
    return !box || !area.touches(*box);
}

std::optional<Box> OpaqueHull::boxOnceDrawn(Size texels, const SDL_FRect& place,
                                            float degrees) const {
    if (right <= left) return std::nullopt;  // Nothing shows.
    const Placing placing(texels, place, degrees);
    // Over the octagon's corners: where any two of its sides meet, within all the bounds.
    const auto isWithin = [&](Vec2 texel) {
        // A corner worked out from two sides may miss its own bounds by a rounding error and would
        // be lost without this.
        constexpr float slack = 1e-3F;
        return texel.x >= left - slack && texel.x <= right + slack && texel.y >= top - slack &&
               texel.y <= bottom + slack && texel.x + texel.y >= sumLow - slack &&
               texel.x + texel.y <= sumHigh + slack && texel.x - texel.y >= differenceLow - slack &&
               texel.x - texel.y <= differenceHigh + slack;
    };
    std::optional<Box> onScreen;
    const auto take = [&](Vec2 texel) {
        // Sides drawn on past their ends also meet outside the octagon. In a whole picture of 4 by
        // 4, the left side meets x + y = 8 at (0, 8), below the bottom, and that is dropped.
        if (!isWithin(texel)) return;
        const Vec2 at = placing.onScreen(texel);
        const Box point{at.x, at.y, at.x, at.y};
        onScreen = onScreen ? onScreen->joinedWith(point) : point;
    };
    // Each upright side against the level ones and the four diagonals, solved for y: x - y = d
    // gives y = x - d.
    for (const float x : {left, right}) {
        for (const float y :
             {top, bottom, sumLow - x, sumHigh - x, x - differenceLow, x - differenceHigh})
            take({x, y});
    }
    for (const float y : {top, bottom}) {
        for (const float x : {sumLow - y, sumHigh - y, differenceLow + y, differenceHigh + y})
            take({x, y});
    }
    // A sum of 6 and a difference of 2 meet at (4, 2). Parallel diagonals do not meet and are not
    // paired.
    for (const float sum : {sumLow, sumHigh}) {
        for (const float difference : {differenceLow, differenceHigh})
            take({(sum + difference) / 2, (sum - difference) / 2});
    }
    return onScreen;
}

OpaqueHull opaqueHullOf(SDL_Surface& surface) {
    const Size size{static_cast<float>(surface.w), static_cast<float>(surface.h)};
    const SDL_PixelFormat& format = *surface.format;
    // The lock is tried last, so this return never leaves the surface locked. The whole picture is
    // the answer that leaves out no pixel.
    if (format.BytesPerPixel != 4 || format.Amask == 0 || SDL_LockSurface(&surface) != 0)
        return OpaqueHull::whole(size);
    // Each low starts above what a texel can give and each high below it, so the first one found
    // replaces them all. `right` stays at -1 where nothing shows.
    int left = surface.w;
    int right = -1;
    int top = surface.h;
    int bottom = -1;
    int sumLow = surface.w + surface.h;
    int sumHigh = -1;
    int differenceLow = surface.w;
    int differenceHigh = -surface.h;
    for (int y = 0; y < surface.h; ++y) {
        // Rows are stepped by the pitch, as they may be padded beyond their pixels.
        const auto* row = reinterpret_cast<const Uint32*>(
            static_cast<const Uint8*>(surface.pixels) + static_cast<long>(y) * surface.pitch);
        // Any alpha above zero counts, however faint.
        const auto isOpaque = [&](int x) { return (row[x] & format.Amask) != 0; };
        // A row's first and last such pixels bound it every way, so its middle is never read.
        int first = 0;
        while (first < surface.w && !isOpaque(first)) ++first;
        if (first == surface.w) continue;
        int last = surface.w - 1;
        while (!isOpaque(last)) --last;
        left = std::min(left, first);
        right = std::max(right, last);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
        sumLow = std::min(sumLow, first + y);
        sumHigh = std::max(sumHigh, last + y);
        differenceLow = std::min(differenceLow, first - y);
        differenceHigh = std::max(differenceHigh, last - y);
    }
    SDL_UnlockSurface(&surface);
    if (right < 0) return {};  // Nothing shows: a point in the corner.
    // Texel (x, y) covers x to x + 1 and y to y + 1.
    const auto at = [](int texel) { return static_cast<float>(texel); };
    // A lone texel at (3, 5) gives 3 to 4 across, 5 to 6 down, sums from 8 to 10 and differences
    // from -3 to -1. The far corner adds one in both x and y, hence the 2.
    return {at(left),
            at(right + 1),
            at(top),
            at(bottom + 1),
            at(sumLow),
            at(sumHigh + 2),
            at(differenceLow - 1),
            at(differenceHigh + 1)};
}

}  // namespace gullywump
