/*
 * Plays through the gesture that fires a bubble: a drag that starts on the hero's head, is held
 * for a while and is then lifted or interrupted. The hero needs a bubble before aim() has any
 * effect, and the finger is lifted at his screen position plus the same reach, so that the shot
 * follows the line aimed. The tests compare his status, body, bubble count and the glowing arrow
 * before and after. Heights grow downwards, so a negative y velocity is a rise.
 */
#include "play/actors/bubble_shot.h"
#include "tests/play/open_sea.h"

namespace gullywump {
namespace {

using namespace testing;

TEST(Aiming, TheHeroHangsStillAndPointsAnArrowForAsLongAsHeAims) {
    OpenSea sea({0, 100});
    sea.hero().gainBubbles(1);
    sea.aim({150, 0});
    // Taken after aiming has begun and compared exactly, so even a slight drift over the 100
    // frames would fail.
    const Vec2 place = sea.hero().position();
    sea.frames(100);
    EXPECT_EQ(sea.hero().position(), place);
    EXPECT_EQ(sea.hero().actionStatus, ActionStatus::shooting);

    // The parts of the arrow have the type none, so they are told apart by showing exactly one
    // given picture. If none matches, a default pose comes back and the checks below have to fail
    // on it.
    const auto showing = [&](const char* picture) {
        const auto objects = sea.all(ActorType::none);
        const auto found = std::ranges::find(objects, std::vector<std::string>{picture},
                                             [](GameObject* each) { return picturesOn(*each); });
        return found != objects.end() ? (*found)->pose() : Pose{};
    };
    // A drag straight to the right stands at 90 degrees. The glow is stretched to 100 / 30, about
    // 3.33 times its size.
    EXPECT_NEAR(showing("shootGlowA.png").rotation, 90, 0.1);
    EXPECT_NEAR(showing("shootGlow.png").scale.x, 100.0 / 30, 0.01);
}

TEST(Aiming, LettingGoFiresOneBubbleTowardsTheFingerAndDropsAsWell) {
    OpenSea sea({0, 100});
    sea.hero().gainBubbles(2);
    sea.aim({-160, 80});
    sea.touch(Phase::ended, sea.hero().screenPosition() + Vec2{-160, 80});

    const auto shots = sea.all(ActorType::bubbleShot);
    ASSERT_EQ(shots.size(), 1);
    // For the reach {-160, 80} the bubble starts at {-80, 40} from him, and its velocity {-764,
    // 382} keeps the same proportion of -2 to 1.
    EXPECT_THAT(shots[0]->position(), IsNear(sea.hero().position() + Vec2{-80, 40}, 0.1));
    EXPECT_THAT(shots[0]->linearVelocity(), IsNear(Vec2{-764, 382}, 5));
    EXPECT_EQ(sea.hero().numBubbles(), 1);
    EXPECT_THAT(picturesOn(sea.level()->hud()), Contains("GUI_bubble.png").Times(1));
    // Letting go must also undo the aiming: he drops with a dynamic body and no part of the arrow
    // stays on the screen.
    EXPECT_EQ(sea.hero().actionStatus, ActionStatus::dropping);
    EXPECT_EQ(sea.hero().body()->type, BodyType::dynamic);
    EXPECT_THAT(picturesOn(sea.screen()), Not(Contains(StartsWith("shootGlow"))));
}

// A finger in a wide window's letterbox lies beyond the walls.
TEST(Aiming, AShotAimedBeyondAWallTheFloorOrTheSurfaceIsMadeInTheWaterShortOfIt) {
    constexpr float leftWall = -1275;
    constexpr float rightWall = 1200;
    // One aim each for the left wall, the right wall, the floor and the surface. The first reaches
    // to x -1150 - 400 = -1550, far past the wall at -1275.
    const struct {
        Vec2 heroAt;
        Vec2 reach;
    } aims[] = {{{-1150, 100}, {-400, 0}},
                {{1100, 100}, {300, -60}},
                {{0, 250}, {0, 400}},
                {{-300, -120}, {100, -300}}};
    for (const auto& [heroAt, reach] : aims) {
        SCOPED_TRACE(testing::PrintToString(heroAt));
        OpenSea sea(heroAt);
        sea.hero().gainBubbles(1);
        sea.aim(reach);
        // Read before the finger is lifted, because he starts to drop once it is.
        const Vec2 from = sea.hero().position();
        sea.touch(Phase::ended, sea.hero().screenPosition() + reach);

        const auto shots = sea.all(ActorType::bubbleShot);
        ASSERT_EQ(shots.size(), 1);
        const Vec2 at = shots[0]->position();
        const float radius = BubbleShot::radius;
        // The water is narrowed by the bubble's radius on all four sides, so the whole bubble has
        // to fit and not just its centre.
        EXPECT_TRUE((Box{leftWall + radius, OpenSea::surfaceY + radius, rightWall - radius,
                         OpenSea::floorY - radius}
                         .contains(at)))
            << testing::PrintToString(at);
        // Cut to length 1, the vectors compare direction alone. The starting point may be drawn in
        // along the line of aim but not pushed off it.
        const Vec2 heading = withLength(reach, 1);
        EXPECT_THAT(withLength(at - from, 1), IsNear(heading, 0.01));
        EXPECT_THAT(withLength(shots[0]->linearVelocity(), 1), IsNear(heading, 0.01));
        EXPECT_EQ(sea.hero().numBubbles(), 0);
    }
}

TEST(Aiming, ATapSpendsNoBubble) {
    OpenSea sea;
    sea.hero().gainBubbles(1);
    sea.tapHead();
    EXPECT_EQ(sea.hero().numBubbles(), 1);
    EXPECT_EQ(sea.hero().actionStatus, ActionStatus::dropping);
    // A tap makes him swim upwards instead, at more than 100 units a second.
    EXPECT_LT(sea.hero().linearVelocity().y, -100);
}

TEST(Aiming, WithoutBubblesADragFromTheHeadNeitherAimsNorSteers) {
    OpenSea sea({0, 100});
    // No bubbles were given, so the drag must leave him idle and within 10 units of where he was.
    sea.aim({150, 0});
    sea.frames(30);
    sea.touch(Phase::ended, sea.hero().screenPosition() + Vec2{150, 0});
    EXPECT_NEAR(sea.hero().x(), 0, 10);
    EXPECT_EQ(sea.hero().actionStatus, ActionStatus::idle);
    EXPECT_EQ(sea.count(ActorType::bubbleShot), 0);
}

// The window interrupts a touch when it loses the focus or is minimised: nothing was lifted.
TEST(Aiming, AnInterruptedTouchOnTheHeadNeitherFiresNorDrops) {
    // The two ways a finger can rest on the head: already dragged out to aim, or only just put
    // down.
    const std::function<void(OpenSea&)> touches[] = {
        [](OpenSea& sea) {
            sea.aim({150, 0});
        },
        [](OpenSea& sea) { sea.touch(Phase::began, sea.hero().screenPosition()); },
    };
    for (std::size_t i = 0; i < std::size(touches); ++i) {
        SCOPED_TRACE(i);
        OpenSea sea({0, 100});
        sea.hero().gainBubbles(1);
        touches[i](sea);
        sea.game.engine.stage.finger.interrupt();
        EXPECT_EQ(sea.count(ActorType::bubbleShot), 0);
        EXPECT_EQ(sea.hero().numBubbles(), 1);
        // Idle and not dropping is what tells an interruption from a lifted finger; the bubble is
        // kept as well.
        EXPECT_EQ(sea.hero().actionStatus, ActionStatus::idle);
        EXPECT_EQ(sea.hero().body()->type, BodyType::dynamic);
        EXPECT_THAT(picturesOn(sea.screen()), Not(Contains(StartsWith("shootGlow"))));
    }
}

}  // namespace
}  // namespace gullywump
