#include "engine/physics/float_rounding.h"

#include <gtest/gtest.h>

namespace gullywump {
namespace {

// Each sum is one expression, which a compiler may work out in wider registers. The terms are
// volatile, so that it is worked out where it is called, and not moved past the rounding's change.
volatile float one = 1;
volatile float tiny = 0x1p-30F;
volatile double wide = 1;
volatile double small = 0x1p-40;

[[gnu::noinline]] float tinyAfterASumOfFloats() { return (one + tiny) - one; }
[[gnu::noinline]] double smallAfterASumOfDoubles() { return (wide + small) - wide; }

TEST(FloatRounding, SumsOfFloatsRoundAsFloatsWhileItLivesAndDoublesAsDoublesAfter) {
    {
        const FloatRounding asOnEveryMachine;
        EXPECT_EQ(tinyAfterASumOfFloats(), 0.0F);
    }
    EXPECT_EQ(smallAfterASumOfDoubles(), 0x1p-40);
}

}  // namespace
}  // namespace gullywump
