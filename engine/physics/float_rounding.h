#pragma once

#include <cstdint>

namespace gullywump {

/// While one lives, this thread's arithmetic rounds every result to a float's precision, as SSE
/// does. Box2D works in floats; a build of it for 32-bit x86 without SSE does its sums on the x87
/// unit, which keeps 64 bits of mantissa in its registers and rounds to a float only where a value
/// is stored, so the same step ends elsewhere, and far enough to leave a body inside a wall.
/// Doubles round to a float's precision too meanwhile, so keep one to the step. Elsewhere it does
/// nothing.
class FloatRounding {
public:
    FloatRounding() {
#if defined(__i386__)
        __asm__ volatile("fnstcw %0" : "=m"(saved_) : : "memory");
        const std::uint16_t single = saved_ & ~precisionControl;
        __asm__ volatile("fldcw %0" : : "m"(single) : "memory");
#endif
    }
    ~FloatRounding() {
#if defined(__i386__)
        __asm__ volatile("fldcw %0" : : "m"(saved_) : "memory");
#endif
    }
    FloatRounding(const FloatRounding&) = delete;
    FloatRounding& operator=(const FloatRounding&) = delete;

private:
#if defined(__i386__)
    /// The x87 control word's precision field: 0 for a float's 24 bits of mantissa.
    static constexpr std::uint16_t precisionControl = 0x300;
    std::uint16_t saved_;
#endif
};

}  // namespace gullywump
