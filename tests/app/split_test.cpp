/*
 * Pins down where split cuts a text and what it leaves on the last piece.
 */
#include "app/split.h"

#include <gmock/gmock.h>

namespace gullywump {
namespace {

using testing::ElementsAre;

TEST(Split, ABarClosesTheLastPieceAndAnyOtherSeparatorLeavesItThere) {
    EXPECT_THAT(split("two |words", '|'), ElementsAre("two ", "words"));
    // Empty pieces are kept, even after a final bar.
    EXPECT_THAT(split("a||b|", '|'), ElementsAre("a", "", "b", ""));
    EXPECT_THAT(split("", '|'), ElementsAre());
    EXPECT_THAT(split("scn_level1_2", '_'), ElementsAre("scn", "level1", "2|"));
    EXPECT_THAT(split("whole", '_'), ElementsAre("whole|"));
}

}  // namespace
}  // namespace gullywump
