#pragma once

#include "engine/core/geometry.h"

namespace gullywump {

/// The reference point of a rectangular node: the part of it that lies at its position, and about
/// which it turns and scales.
struct Anchor {
    Vec2 share;  ///< Of the width and the height, from the top left.

    constexpr Box boxOf(Size size) const {
        const Vec2 corner{-share.x * size.width, -share.y * size.height};
        return {corner.x, corner.y, corner.x + size.width, corner.y + size.height};
    }
};

namespace anchor {
constexpr Anchor topLeft{{0, 0}};
constexpr Anchor topRight{{1, 0}};
constexpr Anchor left{{0, 0.5F}};
constexpr Anchor centre{{0.5F, 0.5F}};
constexpr Anchor right{{1, 0.5F}};
}  // namespace anchor

}  // namespace gullywump
