/*
 * Tests how the three kinds of crab choose a target and move towards it. Red and jumping crabs are
 * given a bare lure to go after, while zombie crabs seek out coral for themselves. Heights grow
 * downwards, so a leap shows as a falling y.
 */
#include <set>

#include "play/actors/coral.h"
#include "play/actors/jumping_crab.h"
#include "play/actors/red_crab.h"
#include "play/actors/zombie_crab.h"
#include "tests/play/open_sea.h"

namespace gullywump {
namespace {

using namespace testing;

// A speck of the type none gives a crab something to aim at that can be moved about freely.
GameObject& lure(OpenSea& sea, Vec2 at) {
    GameObject& speck = sea.speck(ActorType::none);
    speck.setPosition(at);
    return speck;
}

/// How far above its present height a crab gets in so many frames.
float highestRise(OpenSea& sea, const GameObject& crab, int frames) {
    const float ground = crab.y();
    float rise = 0;
    for (int i = 0; i < frames; ++i) {
        sea.frames(1);
        // Starting from 0 and keeping the largest value, a crab that only sinks gives 0 and not a
        // negative rise.
        rise = std::max(rise, ground - crab.y());
    }
    return rise;
}

TEST(RedCrabs, OneChasesItsTargetEitherWayButOnlyWithin200Units) {
    // The distances lie 10 units on either side of the limit of 200, and one of them is to the
    // left.
    for (const auto& [x, chases] : {std::pair{190.0F, true}, {-190.0F, true}, {210.0F, false}}) {
        OpenSea sea;
        RedCrab& crab = newRedCrab(sea.screen(), {0, 363});
        sea.frames(30);
        EXPECT_NEAR(crab.x(), 0, 5);
        crab.setGetTarget(lure(sea, {x, 363}));
        // For the lure at 210 running out of frames is the right outcome, so the result is
        // compared with chases and not simply expected to be true.
        EXPECT_EQ(sea.runUntil([&] { return std::abs(crab.x() - x) < 20; }, 150), chases) << x;
    }
}

TEST(JumpingCrabs, OneHopsOnlyAtATargetStraightAboveItAndThenRestsForFourSeconds) {
    OpenSea sea;
    JumpingCrab& crab = newJumpingCrab(sea.screen(), {0, 355});
    GameObject& target = lure(sea, {300, 0});
    crab.setGetTarget(target);
    EXPECT_LT(highestRise(sea, crab, 110), 60);
    EXPECT_FALSE(crab.isJumping);

    // The lure is placed relative to the crab, which may have walked since the start; 15 units
    // aside still counts as overhead.
    target.setPosition({crab.x() + 15, 0});
    EXPECT_GT(highestRise(sea, crab, 119), 120);
    EXPECT_TRUE(crab.isJumping);
    // The lure is taken away before the crab is free to hop again, so isJumping can clear within
    // these three frames and stay clear.
    target.setPosition({1000, 0});
    sea.frames(3);
    EXPECT_FALSE(crab.isJumping);
}

TEST(ZombieCrabs, OneCrosses400UnitsOfFloorEitherWayAndKillsACoralWithItsEighthBite) {
    // A bite takes 15 of a coral's 100 of life, and the first bite after it is used up kills it.
    const std::set<int> lifeBetweenBites{100, 85, 70, 55, 40, 25, 10, -5};
    for (const float side : {400.0F, -400.0F}) {
        OpenSea sea;
        newZombieCrab(sea.screen(), {0, 350});
        const Handle<Coral> coral = newCoral(sea.screen(), {{side, 355}});
        std::set<int> lives;
        const auto isDead = [&] {
            // The set keeps each value of life seen, frame by frame. A bite of another size, or
            // two bites between two looks, would leave it different from the expected one.
            lives.insert(coral->life);
            return coral->actorType == ActorType::coralDead;
        };
        EXPECT_TRUE(sea.runUntil(isDead, 1500)) << side;
        EXPECT_EQ(lives, lifeBetweenBites) << side;
    }
}

TEST(ZombieCrabs, OneLeapsAtCoralOverheadButWalksTowardsCoralFurtherAside) {
    // Both corals hang 240 units above the crab, so only the distance aside, 80 or 160, decides
    // between leaping and walking.
    for (const auto& [aside, leaps] : {std::pair{80.0F, true}, {160.0F, false}}) {
        OpenSea sea;
        const ZombieCrab& crab = newZombieCrab(sea.screen(), {0, 355});
        newCoral(sea.screen(), {{aside, 115}});
        EXPECT_EQ(highestRise(sea, crab, 40) > 40, leaps) << aside;
    }
}

TEST(ZombieCrabs, TheyPassOverDeadCoralForTheLiving) {
    OpenSea sea;
    ZombieCrab& crab = newZombieCrab(sea.screen(), {0, 350});
    Coral& close = newCoral(sea.screen(), {{200, 355}});
    newCoral(sea.screen(), {{-600, 355}});
    crab.findTarget();
    EXPECT_EQ(crab.direction, ZombieCrab::Direction::right);
    // This takes the whole life of 100 but leaves the coral living; the second call kills it, and
    // the crab must then turn to the one 600 units to the left.
    close.kill(100);
    close.kill();
    crab.findTarget();
    EXPECT_EQ(crab.direction, ZombieCrab::Direction::left);
}

}  // namespace
}  // namespace gullywump
