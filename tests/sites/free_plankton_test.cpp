/*
 * Checks that the first two levels of Rock Jetty place one plankton 50 to the right of the hero,
 * and that the third has none.
 */
#include "tests/support/shortcuts.h"

namespace gullywump {
namespace {

using namespace shortcuts;
using namespace testing;

TEST(FreePlankton, StartsBesideTheHeroInTheFirstTwoLevelsOfRockJetty) {
    TestGame game;
    for (const char* level : {"scn_level3_1", "scn_level3_2"}) {
        game.scene(level);
        const auto plankton = game.all(ActorType::plankton);
        // The same game opens both levels, so one left over from the first would be counted here.
        ASSERT_THAT(plankton, SizeIs(1)) << level;
        EXPECT_THAT(plankton[0]->position() - game.hero().position(), IsNear(Vec2{50, 0}, 0.01));
    }
    game.scene("scn_level3_3");
    EXPECT_THAT(game.all(ActorType::plankton), IsEmpty());
}

}  // namespace
}  // namespace gullywump
