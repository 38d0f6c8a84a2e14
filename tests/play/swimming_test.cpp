/*
 * Steers the hero with touches and measures how he moves: hovering, following a finger, using
 * rocket power and staying within the sea. steer() holds one touch for a number of frames and can
 * sample his state after each, which catches brief trouble that a check at the end would miss.
 * Rocket power is tied to touches: it is spent while a touch that began with some is held.
 */
#include "tests/play/open_sea.h"

namespace gullywump {
namespace {

using namespace testing;

// Finds the worst separation between neighbouring segments over all tentacles. It compares a point
// one unit inside the upper segment's lower end with the upper end of the next, so a perfect joint
// measures 0. The walk stops at the segment with no next, and each tentacle must have a first one.
float widestJointGap(const Hero& hero) {
    constexpr float half = TentacleSegment::size.height / 2;
    float widest = 0;
    for (const auto& first : hero.tentacles) {
        for (auto upper = first; upper->next; upper = upper->next) {
            // Segments overlap by one unit.
            const float gap = distance(upper->aheadPoint(1 - half), upper->next->aheadPoint(half));
            widest = std::max(widest, gap);
        }
    }
    return widest;
}

TEST(Swimming, LeftAloneTheHeroHovers) {
    OpenSea sea({0, 100});
    const Vec2 start = sea.hero().position();
    sea.frames(4 * framesPerSecond);
    // Allows a drift of 10 units a second for the first four seconds. After that he may stray only
    // 30 units in twenty seconds.
    EXPECT_THAT(sea.hero().position(), IsNear(start, 4 * 10));
    const Vec2 settled = sea.hero().position();
    sea.frames(20 * framesPerSecond);
    EXPECT_THAT(sea.hero().position(), IsNear(settled, 30));
}

TEST(Swimming, HeFollowsAHeldFingerAtASteadyPaceAndStopsWhenItIsLifted) {
    for (const float way : {1.0F, -1.0F}) {
        OpenSea sea({-600 * way, 50});
        sea.steer({way, 0}, 4 * framesPerSecond);
        // He starts at -600 * way, so x * way + 600 is the distance covered along his heading in
        // either direction. Over four seconds, 1200 units gives the expected 300 a second.
        EXPECT_NEAR((sea.hero().x() * way + 600) / 4, 300, 50);
        sea.frames(90);
        EXPECT_NEAR(sea.hero().linearVelocity().x, 0, 20);
    }
}

TEST(Swimming, ATouchThatEndsOverTheHeadButBeganElsewhereDropsNothing) {
    OpenSea sea({0, 100});
    sea.touch(Phase::began, sea.hero().screenPosition() + Vec2{100, 0});
    sea.touch(Phase::ended, sea.hero().screenPosition());
    EXPECT_EQ(sea.hero().actionStatus, ActionStatus::idle);
    // Dropping needs the touch to begin on the head, but this one has still steered him to the
    // right.
    EXPECT_GT(sea.hero().linearVelocity().x, 100);
}

TEST(Swimming, RocketPowerIsSpentByTheFrameAndThenHeCoasts) {
    OpenSea sea({-900, 50});
    sea.hero().gainRocketPower(10);
    std::vector<float> speeds;
    sea.steer({1, 0}, 90, [&] { speeds.push_back(sea.hero().linearVelocity().x); });
    // Ten units of power last ten frames, and the reading after the 11th is still fast. By frame
    // 90 he has almost stopped although the finger is still down.
    EXPECT_GT(speeds[10], 700);
    EXPECT_NEAR(speeds.back(), 0, 30);
    EXPECT_EQ(sea.hero().rocketPower(), 0);
}

TEST(Swimming, RocketPowerGainedDuringATouchWaitsForTheNext) {
    OpenSea sea({-900, 50});
    sea.steer({1, 0}, 30, [&] { sea.hero().gainRocketPower(1); });
    // All 30 units gained during the touch are still there at its end. The next touch lasts 12
    // frames and leaves 30 - 12 = 18.
    EXPECT_EQ(sea.hero().rocketPower(), 30);
    sea.steer({1, 0}, 12);
    EXPECT_EQ(sea.hero().rocketPower(), 18);
}

TEST(Swimming, TheTentaclesStayWholeUnderRocketPower) {
    OpenSea sea({-1100, 50});
    sea.hero().gainRocketPower(100);
    float widest = 0;
    sea.steer({1, 0}, 40, [&] { widest = std::max(widest, widestJointGap(sea.hero())); });
    EXPECT_GT(sea.hero().x(), 400);
    EXPECT_LT(widest, 5);
}

TEST(Swimming, NoRocketTakesHimOutOfTheSea) {
    constexpr Box water{-1280, OpenSea::surfaceY, 1205, OpenSea::floorY};
    for (int degrees = 0; degrees < 360; degrees += 45) {
        SCOPED_TRACE(degrees);
        OpenSea sea({0, 50});
        sea.hero().gainRocketPower(100);
        bool stayedIn = true;
        sea.steer(upDirection(static_cast<float>(degrees)), 100,
                  [&] { stayedIn = stayedIn && water.contains(sea.hero().position()); });
        EXPECT_TRUE(stayedIn);
        // Being inside is not enough, as he could be caught on something, so he must also be able
        // to swim back with his tentacles whole.
        sea.swimTo({0, 50});
        EXPECT_THAT(sea.hero().position(), IsNear(Vec2{0, 50}, 20)) << "snagged";
        EXPECT_LT(widestJointGap(sea.hero()), 5);
    }
}

TEST(Swimming, HisTrailClearsUpAfterItselfAndShowsWhenHeHasRocketPower) {
    OpenSea sea({0, 100});
    sea.frames(200);
    EXPECT_THAT(picturesOn(sea.screen()), Contains("bubbletrail.png").Times(15));
    sea.hero().gainRocketPower(1);
    // 200 frames are enough for the old bubbles to fade, so the trail is made up wholly of the
    // rocket kind and again numbers 15.
    sea.frames(200);
    EXPECT_THAT(picturesOn(sea.screen()), Contains("bubbleRockettrail.png").Times(15));
    EXPECT_THAT(picturesOn(sea.screen()), Not(Contains("bubbletrail.png")));
}

TEST(Swimming, TouchesDoNothingToAPausedHero) {
    OpenSea sea({0, 100});
    sea.hero().gainRocketPower(10);
    sea.screen().pauseGame(true);
    sea.tapHead();
    // This finger is still down when the pause ends. A touch that began during the pause must not
    // steer afterwards, so the ten units of rocket power stay unspent.
    sea.touch(Phase::began, {400, 160});
    sea.screen().pauseGame(false);
    sea.frames(10);
    EXPECT_EQ(sea.hero().actionStatus, ActionStatus::idle);
    EXPECT_EQ(sea.hero().rocketPower(), 10);
}

}  // namespace
}  // namespace gullywump
