/*
 * Checks when new crabs and urchins appear: with a new gust in a level that sets crabRespawn, and
 * by the clock in the pool.
 */
#include "play/actors/crab.h"
#include "tests/support/shortcuts.h"

namespace gullywump {
namespace {

using namespace shortcuts;
using namespace testing;

TEST(CrabRespawn, EachNewGustFillsEveryPointWhileCrabsAreTooFew) {
    TestGame game;
    game.openLevel({-900, 0}, R"({ make = "kelp4", x = 900, y = 0 },
                                 { make = "newZombieCrab", x = 0, y = 340 })",
                   R"(
        gustCurrent = 1
        crabRespawn = { below = 3, points = [{ x = 100, y = 0 }, { x = 300, y = 0 }] })");
    // The check passed in holds while waiting: the one placed crab stays alone until the gust
    // changes.
    awaitNewGust(game, [&] { EXPECT_EQ(game.screen().count(ActorType::crab), 1); });
    const auto crabs = game.all(ActorType::crab);
    // One crab is below 3, so both points are filled at once: 1 + 2 = 3. They come after the
    // placed crab, in the order of the points.
    ASSERT_THAT(crabs, SizeIs(3));
    EXPECT_EQ(crabs[1]->position(), (Vec2{100, 0}));
    EXPECT_EQ(crabs[2]->position(), (Vec2{300, 0}));
    EXPECT_EQ(static_cast<ChasingCrab*>(crabs[2])->getTarget.get(), &game.hero());

    awaitNewGust(game);
    EXPECT_EQ(game.screen().count(ActorType::crab), 3);

    crabs[1]->setRemovalFlag(true);
    awaitNewGust(game);
    // The limit decides only whether to fill, not how many to add: 2 crabs are below 3, so both
    // points add one and the count reaches 4.
    EXPECT_EQ(game.screen().count(ActorType::crab), 4);
}

TEST(PoolRespawn, RestocksOneCrabAndOneUrchinAtATimeUpToTwo) {
    TestGame game;
    game.scene("scn_level1_test");
    clearAway(game, {ActorType::crab, ActorType::urchin, ActorType::starfish});
    // One of each comes every 301 ticks, at 301 and 602; at 903 a third is due but the stock is
    // already 2.
    for (const auto& [tick, stock] : {std::pair{300, 0}, {301, 1}, {601, 1}, {602, 2}, {903, 2}}) {
        // Steps to an absolute tick, so the ticks in the list must rise.
        game.frames(tick - game.level()->timeCounter);
        EXPECT_EQ(game.screen().count(ActorType::crab), stock) << tick;
        EXPECT_EQ(game.screen().count(ActorType::urchin), stock) << tick;
    }
    const auto* crab = static_cast<ChasingCrab*>(game.all(ActorType::crab).back());
    EXPECT_EQ(crab->getTarget.get(), &game.hero());
}

}  // namespace
}  // namespace gullywump
