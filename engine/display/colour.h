/*
 * Holds a colour in four eight-bit channels, opaque by default.
 */
#pragma once

#include <cstdint>

namespace gullywump {

struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 255;

    friend constexpr bool operator==(Colour, Colour) = default;

    // Opacity must lie within 0 to 1 to fit the byte; the fraction is dropped, so 255 at 0.5 gives
    // 127.
    constexpr Colour faded(float opacity) const {
        return {red, green, blue, static_cast<std::uint8_t>(static_cast<float>(alpha) * opacity)};
    }
};

constexpr Colour white{255, 255, 255};
constexpr Colour black{0, 0, 0};
constexpr Colour transparent{0, 0, 0, 0};

}  // namespace gullywump
