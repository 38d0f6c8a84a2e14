#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

namespace gullywump {

/// The finite number that the whole text spells, blanks around it aside.
template <class Number>
std::optional<Number> parseNumber(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return std::nullopt;
    const char* end = text.data() + text.find_last_not_of(blanks) + 1;

    Number number{};
    const auto [stop, error] = std::from_chars(text.data() + first, end, number);
    if (error != std::errc{} || stop != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

}  // namespace gullywump
