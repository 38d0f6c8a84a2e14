#pragma once

#include <array>
#include <initializer_list>
#include <span>

#include "engine/core/geometry.h"

namespace gullywump {

/// A list of at most `Limit` items. A constant table that holds more does not compile.
template <class T, std::size_t Limit>
class ShortList {
public:
    constexpr ShortList() = default;
    constexpr ShortList(std::initializer_list<T> items) {
        for (const T& item : items) items_.at(size_++) = item;
    }

    constexpr const T* begin() const { return items_.data(); }
    constexpr const T* end() const { return items_.data() + size_; }
    constexpr std::size_t size() const { return size_; }

    static constexpr std::size_t limit = Limit;

private:
    std::array<T, Limit> items_{};
    std::size_t size_ = 0;
};

/// Box2D takes eight corners at most, and replaces a polygon that is not convex by its hull.
using Polygon = ShortList<Vec2, 8>;

/// The solid shape of a body, about its centre: a circle, or a few convex polygons.
struct Outline {
    float radius = 0;
    ShortList<Polygon, 4> polygons;
};

constexpr Outline circle(float radius) { return {.radius = radius}; }
constexpr Outline polygon(const Polygon& corners) { return {.polygons = {corners}}; }
constexpr Outline polygons(std::initializer_list<Polygon> parts) { return {.polygons = parts}; }

constexpr Outline box(Size size) {
    const auto [left, top, right, bottom] = Box::around({}, size);
    return polygon({{left, top}, {right, top}, {right, bottom}, {left, bottom}});
}

}  // namespace gullywump
