#include "play/floating_text.h"
#include "tests/play/open_sea.h"

namespace gullywump {
namespace {

using namespace testing;

TEST(FloatingWords, ALineWaitsThenRisesFadesAndGoes) {
    OpenSea sea;
    const Handle<GameObject> line =
        newTextFade(sea.screen(), {.at = {10, 20}, .text = "100", .delay = 1000ms});
    sea.frames(29);
    EXPECT_NEAR(line->bounds().left, 10, 0.01);
    EXPECT_NEAR(line->bounds().top, 20, 0.01);
    sea.frames(16);
    EXPECT_NEAR(line->bounds().top, 0, 2);
    EXPECT_NEAR(line->alpha(), 0.5, 0.05);
    sea.frames(16);
    EXPECT_FALSE(line);
}

TEST(FloatingWords, ACaptionsLinesOverlapByTenAndLineUpAsAsked) {
    OpenSea sea;
    for (const Align align : {Align::center, Align::right}) {
        const auto lines =
            newMultiLineText(sea.screen(),
                             {.text = "a|longer line", .fontsize = 35, .align = align})
                .children();
        ASSERT_EQ(lines.size(), 2);
        EXPECT_NEAR(lines[0]->bounds().bottom - lines[1]->bounds().top, 10, 0.01);
        for (const Node* line : lines) {
            const Box box = line->bounds();
            EXPECT_NEAR(align == Align::right ? box.right : box.centre().x, 0, 0.01);
        }
    }
}

}  // namespace
}  // namespace gullywump
