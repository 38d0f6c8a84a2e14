#pragma once

#include <optional>

#include "engine/core/geometry.h"
#include "engine/host/sdl.h"

namespace gullywump {

/// An octagon around the pixels of a picture that are not wholly transparent, in its texels: it
/// lies between two bounds across, two down and two on each diagonal.
struct OpaqueHull {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
    float sumLow = 0;  ///< Of x + y.
    float sumHigh = 0;
    float differenceLow = 0;  ///< Of x - y.
    float differenceHigh = 0;

    /// The whole of a picture of `size` texels.
    static OpaqueHull whole(Size size);

    /// Grown by what a smooth (bilinear) filter carries beyond it: half a texel each way, within
    /// the picture of `size` texels, as the filter clamps to the picture's edge.
    OpaqueHull smoothed(Size size) const;

    /// Whether the hull lies wholly beyond `area` once the picture of `texels` is drawn over
    /// `place` and turned about its centre.
    bool liesBeyond(const Box& area, Size texels, const SDL_FRect& place, float degrees) const;

    /// The box around the hull once the picture of `texels` is drawn over `place` and turned about
    /// its centre; none where nothing shows.
    std::optional<Box> boxOnceDrawn(Size texels, const SDL_FRect& place, float degrees) const;
};

/// Only pixels of four bytes with alpha are looked at; others are opaque throughout.
OpaqueHull opaqueHullOf(SDL_Surface& surface);

}  // namespace gullywump
