/*
 * Checks the layers of a level's backdrop: their pictures, how far each slides for a given
 * movement, and when a picture is hidden. Each test builds the backdrop of site 6 in a new sea and
 * then looks at its children, which run from the farthest layer to the nearest.
 */
#include "props/background.h"
#include "tests/play/open_sea.h"

namespace gullywump {
namespace {

using namespace testing;

Background& backgroundIn(OpenSea& sea) {
    return newBackground(*sea.level(), 6, sea.game.engine.random);
}

TEST(Backdrop, ItIsTheSitesFarPictureBehindThreeLayersOfRipples) {
    OpenSea sea;
    const auto layers = backgroundIn(sea).children();
    // Asserted, because the lines below index the four layers.
    ASSERT_EQ(layers.size(), 4);
    EXPECT_THAT(picturesOn(*layers[0]), AllOf(SizeIs(4), Each("back_red.jpg")));
    EXPECT_THAT(picturesOn(*layers[1]), SizeIs(8));
    EXPECT_THAT(picturesOn(*layers[2]), SizeIs(8));
    EXPECT_THAT(picturesOn(*layers[3]), ElementsAre("water-3.png", "water-2.png", "water-1.png",
                                                    "water-3.png", "water-2.png", "water-1.png"));
}

TEST(Backdrop, NearerLayersSlideFasterAndTheFarPictureNeverUncoversTheScreen) {
    OpenSea sea;
    Background& background = backgroundIn(sea);
    const auto layers = background.children();
    background.moveLayers({10, 300});
    // The layers take 0.15, 0.3, 0.45 and 0.6 of the sideways movement, so 10 becomes 1.5 for the
    // farthest and 6 for the nearest. Upwards and downwards the ripples take all 300, and the far
    // picture does not.
    const Vec2 expected[] = {{1.5F, -50}, {3, 300}, {4.5F, 300}, {6, 300}};
    for (int i = 0; i < 4; ++i) EXPECT_THAT(layers[i]->position(), IsNear(expected[i], 0.001));
    background.moveLayers({0, -400});
    EXPECT_EQ(layers[0]->y(), -329);
}

TEST(Backdrop, PicturesAreHiddenWhileTheyAreFarOffScreen) {
    OpenSea sea;
    Background& background = backgroundIn(sea);
    const Node& tile = *background.children()[0]->children()[0];  // Its right edge is at -289.
    // Divided by the far layer's share of 0.15, so that the layer itself lands at x 248, and below
    // at x 2.
    background.moveLayers({248 / 0.15F, 0});
    EXPECT_FALSE(tile.isVisible);
    background.moveLayers({2 / 0.15F, 0});
    EXPECT_TRUE(tile.isVisible);
}

}  // namespace
}  // namespace gullywump
