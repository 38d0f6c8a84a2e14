/*
 * Hangs a log from a rock and lets it fall to measure its swing, then has the hero swim past logs
 * and rocks to see which he can grip. Two helpers build the levels, and the references they return
 * point into the game passed in, which must outlive them.
 */
#include "tests/support/shortcuts.h"

namespace gullywump {
namespace {

using namespace shortcuts;
using namespace testing;

/// A level log, pinned by its left end inside a rock.
GameObject& hangLog(TestGame& game, std::string_view options) {
    // The options are pasted in after the hinge's last value, so they must begin with a comma or
    // be empty.
    game.openLevel({-400, 0}, R"({ make = "newRock", ID = "post", rockType = "F", x = 0, y = 0 },
                                 { make = "newLog", ID = "log", x = 60, y = 0, rotation = 90 })",
                   R"(hingedLog = [{ log = "log", anchor = "post", x = 0, y = 0 )" +
                       std::string(options) + "}]");
    return game.byID("log");
}

TEST(HingedLog, SwingsThroughItsAnchorAsFarAsItsLimitsLet) {
    const struct {
        std::string options;
        // The same limits stop the log near 45 degrees with the anchor first and near 20 without,
        // as the order of the two bodies turns the sign of the angle. With no limits it swings
        // nearly to the level on the other side.
        float leastSwing, mostSwing;
    } hinges[] = {
        {"", 150, 181},
        {", anchorFirst = true, limits = [-20, 45]", 44, 49},
        {", limits = [-20, 45]", 19, 24},
    };
    for (const auto& [options, leastSwing, mostSwing] : hinges) {
        SCOPED_TRACE(options);
        TestGame game;
        const GameObject& log = hangLog(game, options);
        float swing = 0;
        for (int i = 0; i < 90; ++i) {
            game.frames(1);
            swing = std::max(swing, log.rotation() - 90);
            // The hinge is at the origin and the log's middle starts 60 from it, so a sound hinge
            // keeps it at that distance on every frame.
            ASSERT_NEAR(length(log.position()), 60, 2);
        }
        EXPECT_THAT(swing, AllOf(Gt(leastSwing), Lt(mostSwing)));
    }
}

TEST(HingedLog, CannotBeGripped) {
    TestGame game;
    // Limits of zero hold the log level, in the way of a hero who trails past above it.
    const GameObject& log = hangLog(game, ", limits = [0, 0]");
    game.swimTo({-100, -70});
    game.swimTo({250, -70});
    EXPECT_EQ(log.stuck, Stuck::never);
    EXPECT_GT(game.hero().x(), 200);
}

/// Trails the hero over a plain rock and then a handhold, and pulls away from that.
GameObject& gripHandhold(TestGame& game) {
    game.openLevel({-300, 0},
                   R"({ make = "newRock", ID = "twin", rockType = "F", x = -150, y = 70 },
        { make = "newRock", ID = "hold", rockType = "F", x = 100, y = 70, grabbableRock = true })");
    for (const float x : {-200.0F, -100.0F, 0.0F, 100.0F, 500.0F}) game.swimTo({x, 20}, 90);
    return game.byID("hold");
}

TEST(GrabbableRock, IsGrippedAndLetGoWhileItsTwinIsNot) {
    TestGame game;
    const GameObject& rock = gripHandhold(game);
    EXPECT_EQ(rock.stuck, Stuck::held);
    EXPECT_EQ(rock.position(), (Vec2{100, 70}));
    EXPECT_EQ(game.byID("twin").stuck, Stuck::never);

    game.tap(game.hero().screenPosition());
    EXPECT_EQ(rock.stuck, Stuck::free);
}

TEST(GrabbableRock, TethersTheHero) {
    TestGame game;
    const GameObject& rock = gripHandhold(game);
    // The last swim aimed for x 500, 400 beyond the rock, so only the grip can have kept him this
    // near.
    EXPECT_LT(distance(game.hero().position(), rock.position()), 220);
}

}  // namespace
}  // namespace gullywump
