#pragma once

#include "engine/core/geometry.h"

namespace gullywump {

/// Maps one coordinate frame into another: where its origin and its two unit axes end up.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    static Transform of(Vec2 position, float degrees, Vec2 scale) {
        if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
        const Vec2 up = upDirection(degrees);
        return {Vec2{-up.y, up.x} * scale.x, up * -scale.y, position};
    }

    constexpr Vec2 turn(Vec2 direction) const { return xAxis * direction.x + yAxis * direction.y; }
    constexpr Vec2 operator()(Vec2 point) const { return origin + turn(point); }

    /// The smallest upright box around the mapped one.
    Box operator()(const Box& box) const {
        const auto [width, height] = box.size();
        return Box::around((*this)(box.centre()),
                           {std::abs(xAxis.x) * width + std::abs(yAxis.x) * height,
                            std::abs(xAxis.y) * width + std::abs(yAxis.y) * height});
    }

    /// The point that is mapped to `point`.
    constexpr Vec2 undo(Vec2 point) const {
        const Vec2 offset = point - origin;
        const float determinant = xAxis.x * yAxis.y - yAxis.x * xAxis.y;
        return Vec2{offset.x * yAxis.y - offset.y * yAxis.x,
                    offset.y * xAxis.x - offset.x * xAxis.y} /
               determinant;
    }

    /// First `inner`, then `outer`.
    friend constexpr Transform operator*(const Transform& outer, const Transform& inner) {
        return {outer.turn(inner.xAxis), outer.turn(inner.yAxis), outer(inner.origin)};
    }
};

}  // namespace gullywump
