#pragma once

#include <cstdint>
#include <cstring>

// Two pixels at a time in 16-bit lanes, for the painter's blending and sampling.

// Run for every pixel, so inlined whatever the compiler would choose.
#define PER_PIXEL [[gnu::always_inline]] inline

// Without SSE, on 32-bit x86, GCC warns wherever a Pair is returned, even from a function that it
// always inlines, that the calling convention differs from the one with SSE. No Pair crosses a
// call between files, or to code built otherwise: each stays within its painter's file.
#if defined(__i386__) && !defined(__SSE__)
#pragma GCC diagnostic ignored "-Wpsabi"
#endif

namespace gullywump::painting {

/// Two pixels, a channel in each 16 bits, for arithmetic on all eight channels at once.
using Pair = std::uint16_t __attribute__((vector_size(16)));
using PairBytes = std::uint8_t __attribute__((vector_size(8)));

PER_PIXEL Pair widen(const std::uint32_t* two) {
    PairBytes bytes;
    std::memcpy(&bytes, two, sizeof bytes);
    return __builtin_convertvector(bytes, Pair);
}

PER_PIXEL void store(Pair pair, std::uint32_t* two) {
    const auto bytes = __builtin_convertvector(pair, PairBytes);
    std::memcpy(two, &bytes, sizeof bytes);
}

/// x / 255, rounded, in each lane, for any x up to 255 × 255.
PER_PIXEL Pair divide255(Pair x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

/// A Pair of `one` in each lane of the first pixel and `other` in each of the second.
PER_PIXEL Pair eachOf(std::int64_t one, std::int64_t other) {
    const auto a = static_cast<std::uint16_t>(one);
    const auto b = static_cast<std::uint16_t>(other);
    return Pair{a, a, a, a, b, b, b, b};
}

/// The first texel of each of two Pairs, and the second.
PER_PIXEL Pair firsts(Pair one, Pair other) {
    return __builtin_shufflevector(one, other, 0, 1, 2, 3, 8, 9, 10, 11);
}
PER_PIXEL Pair seconds(Pair one, Pair other) {
    return __builtin_shufflevector(one, other, 4, 5, 6, 7, 12, 13, 14, 15);
}

}  // namespace gullywump::painting
