#include "play/caption_layout.h"
#include "tests/support/test_game.h"

namespace gullywump {
namespace {

TEST(CaptionLayout, ACaptionAboveAllTheOthersThatCannotFitTheScreenStaysWhereItIs) {
    // Taller than the room left between the screen's top and the others below it.
    const Box box{892, -62, 1034, 58};
    const Box reach{892, -102, 1034, 58};
    const std::vector<Box> taken{{1004, 66, 1082, 161}, {154, 72, 300, 232}};
    const Box screen{700, -52, 1180, 268};
    EXPECT_EQ(clearance(box, reach, taken, screen), (Vec2{0, 0}));
}

}  // namespace
}  // namespace gullywump
