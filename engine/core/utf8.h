#pragma once

namespace gullywump {

/// Whether a byte of UTF-8 begins a character, rather than continuing one.
constexpr bool beginsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

}  // namespace gullywump
