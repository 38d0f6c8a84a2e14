#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace gullywump {

/// A point or a direction in logical units. y grows downwards, so angles turn clockwise.
struct Vec2 {
    float x = 0;
    float y = 0;

    friend constexpr bool operator==(Vec2, Vec2) = default;
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 v, float factor) { return {v.x * factor, v.y * factor}; }
    friend constexpr Vec2 operator/(Vec2 v, float divisor) {
        return {v.x / divisor, v.y / divisor};
    }
};

constexpr float toRadians(float degrees) { return degrees * (std::numbers::pi_v<float> / 180); }
constexpr float toDegrees(float radians) { return radians * (180 / std::numbers::pi_v<float>); }

inline float length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
inline float distance(Vec2 a, Vec2 b) { return length(b - a); }
constexpr Vec2 lerp(Vec2 from, Vec2 to, float share) { return from + (to - from) * share; }

/// The same direction at another length. No direction stays no direction.
inline Vec2 withLength(Vec2 v, float wanted) {
    const float actual = length(v);
    return actual > 0 ? v * (wanted / actual) : Vec2{};
}

/// Where the top of something turned by `degrees` points.
inline Vec2 upDirection(float degrees) {
    return {std::sin(toRadians(degrees)), -std::cos(toRadians(degrees))};
}

/// The rotation that makes something's top point along `direction`.
inline float rotationTowards(Vec2 direction) {
    return toDegrees(std::atan2(direction.y, direction.x)) + 90;
}

struct Size {
    float width = 0;
    float height = 0;
};

/// An upright rectangle.
struct Box {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    static constexpr Box around(Vec2 centre, Size size) {
        return {centre.x - size.width / 2, centre.y - size.height / 2, centre.x + size.width / 2,
                centre.y + size.height / 2};
    }

    constexpr Size size() const { return {right - left, bottom - top}; }
    constexpr Vec2 centre() const { return {(left + right) / 2, (top + bottom) / 2}; }

    constexpr Box grownBy(float margin) const {
        return {left - margin, top - margin, right + margin, bottom + margin};
    }
    constexpr Box joinedWith(const Box& other) const {
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }
    constexpr bool contains(Vec2 point) const {
        return point.x >= left && point.x <= right && point.y >= top && point.y <= bottom;
    }
    /// Sharing an edge counts.
    constexpr bool touches(const Box& other) const {
        return left <= other.right && right >= other.left && top <= other.bottom &&
               bottom >= other.top;
    }
};

}  // namespace gullywump
