/*
 * Opens a level whose settings name two of its three urchins for respawning, and checks over two
 * gusts that those two come back and the third does not.
 */
#include "play/actors/urchin.h"
#include "tests/support/shortcuts.h"

namespace gullywump {
namespace {

using namespace shortcuts;
using namespace testing;

TEST(UrchinRespawn, AWatchedUrchinThatHasGoneComesBackWithTheNextGustAgainAndAgain) {
    TestGame game;
    game.openLevel({-900, 0}, R"(
        { make = "newUrchin", ID = "eaten", urchinType = "y", x = 100, y = 200 },
        { make = "newUrchin", ID = "strayed", x = 300, y = 200 },
        { make = "newUrchin", ID = "unwatched", x = 500, y = 200 })",
                   R"(gustCurrent = 4
                      urchinRespawn = ["eaten", "strayed"])");
    game.byID("unwatched").setRemovalFlag(true);
    for (int meal = 0; meal < 2; ++meal) {
        game.byID("eaten").setRemovalFlag(true);
        // Counted while gravity still leans left: "eaten" and "unwatched" are gone by then, which
        // leaves "strayed" as the one urchin.
        awaitNewGust(game, [&] { EXPECT_EQ(game.screen().count(ActorType::urchin), 1); });
        EXPECT_EQ(game.screen().count(ActorType::urchin), 2);
        EXPECT_EQ(game.byID("eaten").position(), (Vec2{100, 200}));
        EXPECT_EQ(static_cast<Urchin&>(game.byID("eaten")).urchinType, 'y');
        // It was placed at y = 200 and never removed, so a y past 350 shows that it was not put
        // back at its start.
        EXPECT_GT(game.byID("strayed").y(), 350);
    }
}

}  // namespace
}  // namespace gullywump
