/*
 * Puts words on a sea's screen and steps frames to check where they stand, how they overlap and
 * when they go. Each test opens its own sea, so no text is left over from another. Positions are
 * world units unless toScreen() has converted them.
 */
#include "play/floating_text.h"

#include "engine/display/stage.h"
#include "tests/play/open_sea.h"

namespace gullywump {
namespace {

using namespace testing;

TEST(FloatingWords, ALineWaitsThenRisesFadesAndGoes) {
    OpenSea sea;
    const Handle<GameObject> line =
        newTextFade(sea.screen(), {.at = {10, 20}, .text = "100", .delay = 1000ms});
    // 29 frames fall inside the one-second delay, so nothing has moved. 16 more reach about
    // halfway, 20 units up at alpha 0.5, and the last 16 outlast the fade, after which the handle
    // reads false.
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
        // Y grows downward, so the first line's bottom lies 10 units below the second line's top.
        EXPECT_NEAR(lines[0]->bounds().bottom - lines[1]->bounds().top, 10, 0.01);
        for (const Node* line : lines) {
            const Box box = line->bounds();
            EXPECT_NEAR(align == Align::right ? box.right : box.centre().x, 0, 0.01);
        }
    }
}

TEST(FloatingWords, ACaptionComesUpOnTheScreenAndAnOlderOneInItsWayMovesClearAndFades) {
    OpenSea sea;
    GameScreen& screen = sea.screen();
    // undo() turns a screen point into a world one. At x = -20 the caption would start off screen,
    // so it has to be shifted in to 10.
    const Vec2 offTheLeft = screen.toScreen().undo({-20, 150});
    const Handle<GameObject> older =
        newMultiLineText(screen, {.at = offTheLeft, .text = "Over here|and here", .delay = 4000ms});
    EXPECT_NEAR(floatingTextsOnShow(screen).at(0).box.left, 10, 0.01);  // A margin for the camera.
    EXPECT_NEAR(screen.toScreen()(older->position()).y, 150, 0.01);

    newMultiLineText(screen, {.at = offTheLeft, .text = "Now here", .delay = 4000ms});
    sea.frames(2);
    const std::vector<TextOnShow> both = floatingTextsOnShow(screen);
    ASSERT_EQ(both.size(), 2);
    EXPECT_FALSE(both[0].box.touches(both[1].box));
    EXPECT_LT(both[0].alpha, 1);
    EXPECT_EQ(both[1].alpha, 1);
    EXPECT_NEAR(both[1].box.left, 10, 0.1);
}

}  // namespace
}  // namespace gullywump
