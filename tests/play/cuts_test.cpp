/*
 * Tests what happens when something sharp touches a tentacle: the piece comes off, the hero
 * weakens, and whatever the piece held is let go. Most tests stiffen the hero first and then brush
 * a small speck against one chosen grip circle, so that the cut falls at a known place. The
 * effects are looked at only after waiting one pulse or more.
 */
#include "engine/display/shapes.h"
#include "play/actors/barnacle.h"
#include "play/actors/giant_clam.h"
#include "play/actors/jumping_crab.h"
#include "play/actors/lava.h"
#include "play/actors/red_crab.h"
#include "play/actors/urchin.h"
#include "play/hero/tentacle_strings.h"
#include "tests/play/open_sea.h"

namespace gullywump {
namespace {

using namespace testing;

constexpr int wholeHero = 60;  // 30 segments and their grip circles.
constexpr int onePulse = 41;

void cut(OpenSea& sea, int tentacle, int place) {
    // Places count outwards from the head, so the lower the number, the more is lost.
    sea.brush(sea.speck(ActorType::urchin), sea.gripCircle(tentacle, place));
}

int countStrings(const Node& node) {
    // A node of strings answers for itself and its children are not visited; any other node adds
    // up what its children hold.
    if (const auto* strings = dynamic_cast<const TentacleStrings*>(&node))
        return static_cast<int>(strings->shown());
    int count = 0;
    for (const Node* child : node.children()) count += countStrings(*child);
    return count;
}

TEST(Cuts, EveryHazardCutsTentaclesThatAreSweptOverIt) {
    constexpr Vec2 at{0, 350};
    // Each hazard is kept as a function because it is built anew in its own sea. The return type
    // is spelled out, as a lambda would otherwise return the object by value.
    const std::function<GameObject&(GameScreen&)> hazards[] = {
        [&](GameScreen& screen) -> GameObject& { return newUrchin(screen, {at}); },
        [&](GameScreen& screen) -> GameObject& { return newBarnacle(screen, at); },
        [&](GameScreen& screen) -> GameObject& { return newRedCrab(screen, at); },
        [&](GameScreen& screen) -> GameObject& { return newJumpingCrab(screen, at); },
        [&](GameScreen& screen) -> GameObject& { return newLava(screen, {.at = at, .pull = 0}); },
        [&](GameScreen& screen) -> GameObject& { return newGiantClam(screen, at); }};
    for (const auto& build : hazards) {
        OpenSea sea({-100, 250});
        SCOPED_TRACE(build(sea.screen()).primaryImage);
        EXPECT_TRUE(sea.sweepOver(at, [&] { return sea.hero().countLimbs() < wholeHero; }));
    }
}

TEST(Cuts, HarmlessKindsCutNothing) {
    OpenSea sea;
    sea.stiffenHero();
    for (const ActorType type : {ActorType::dormatclam, ActorType::volcano, ActorType::crabfoot,
                                 ActorType::crabWheel, ActorType::starfish}) {
        sea.brush(sea.speck(type), sea.gripCircle(0, 3));
        EXPECT_TRUE(sea.segment(0, 3).myJoint) << nameOf(type);
    }
}

TEST(Cuts, ACutCostsAllThatHangsBelowItButWeakensTheHeroOnlyOnce) {
    // A cut at place 4 takes the segments 4 to 8, five of them. Each goes with its grip circle, so
    // 60 - 2 * 5 = 50 limbs are left.
    for (const auto& [place, segmentsLost] : {std::pair{8, 1}, {4, 5}, {0, 9}}) {
        SCOPED_TRACE(place);
        OpenSea sea;
        sea.stiffenHero();
        EXPECT_EQ(countStrings(sea.screen()), 26);
        cut(sea, 2, place);
        EXPECT_TRUE(sea.isSounding("snips.wav"));
        // Three pulses are allowed so that a weakening repeated for each lost segment would have
        // time to show.
        sea.frames(3 * onePulse);
        EXPECT_EQ(sea.hero().countLimbs(), wholeHero - 2 * segmentsLost);
        EXPECT_EQ(sea.count(ActorType::tent), wholeHero - 2 * segmentsLost);
        // Losing all nine segments takes only eight strings, hence the upper limit.
        EXPECT_EQ(countStrings(sea.screen()), 26 - std::min(segmentsLost, 8));
        EXPECT_FLOAT_EQ(sea.hero().strength, 36 - 1.7F);
        EXPECT_FLOAT_EQ(sea.hero().defaultMoves.y, -115 + 1.7F);
    }
}

TEST(Cuts, WhatALostPieceHeldCanBePickedUpAgain) {
    OpenSea sea;
    sea.stiffenHero();
    GameObject& seed = sea.speck(ActorType::seed, Stuck::free);
    sea.brush(seed, sea.gripCircle(0, 5));
    ASSERT_EQ(seed.stuck, Stuck::held);
    // The cut falls closer to the head than the seed at place 5, so the seed goes with the lost
    // piece.
    cut(sea, 0, 2);
    sea.frames(onePulse);
    EXPECT_EQ(seed.stuck, Stuck::free);
}

TEST(Cuts, ALostPieceLetsGoOnlyOfWhatItStillHeld) {
    OpenSea sea;
    sea.stiffenHero();
    GameObject& seed = sea.speck(ActorType::seed, Stuck::free);
    sea.brush(seed, sea.gripCircle(0, 5));
    // Tapping the head makes the first tentacle let go, so that the second can take the seed over.
    sea.tapHead();
    sea.frames(onePulse * 2);
    sea.brush(seed, sea.gripCircle(1, 5));
    ASSERT_TRUE(sea.gripCircle(1, 5).stickyJoint);

    // The first tentacle is cut just where it used to hold the seed, which now belongs to the
    // second and must stay held.
    cut(sea, 0, 5);
    sea.frames(onePulse);
    EXPECT_EQ(seed.stuck, Stuck::held);
    // A third tentacle serves as a probe: it could grip the seed only if the cut had wrongly set
    // it free.
    sea.brush(seed, sea.gripCircle(2, 5));
    EXPECT_FALSE(sea.gripCircle(2, 5).stickyJoint) << "a second tentacle took hold of it";
}

TEST(Cuts, AHeroCutToNothingIsNeverPushedAwayFromTheFinger) {
    OpenSea sea;
    sea.stiffenHero();
    for (int tentacle = 0; tentacle < 4; ++tentacle) {
        // Cutting from place 5 inwards makes every cut a separate loss, 24 in all. At 1.7 each
        // they would take 40.8 from a strength of 36, so it has to stop at 0.
        for (int place = 5; place >= 0; --place) {
            cut(sea, tentacle, place);
            sea.frames(onePulse);
        }
    }
    ASSERT_EQ(sea.hero().countLimbs(), 0);
    // Box2D gives a static body no velocity, so he must be dynamic for the touch to show its
    // effect.
    sea.hero().setBodyType(BodyType::dynamic);
    sea.touch(Phase::began, sea.hero().screenPosition() + Vec2{100, 0});
    EXPECT_GE(sea.hero().linearVelocity().x, 0);
    EXPECT_EQ(sea.hero().strength, 0);
}

}  // namespace
}  // namespace gullywump
