/*
 * Leaves a busy level at several moments and checks that the level opened after it starts as new.
 * stirUp crowds a fresh OpenSea with actors, some frames pass, and one of three doings leaves a
 * touch, an aim or a pause unfinished. openLevel then replaces the scene, and what is checked is
 * the new one: its score, its hero's place and its music, with the old hero gone.
 */
#include "play/actors/bubble_shot.h"
#include "play/actors/coral.h"
#include "play/actors/jumping_crab.h"
#include "play/actors/plankton.h"
#include "play/actors/seed.h"
#include "play/actors/starfish.h"
#include "play/actors/starter_seed.h"
#include "play/actors/urchin.h"
#include "play/actors/volcano.h"
#include "play/actors/zombie_crab.h"
#include "play/floating_text.h"
#include "tests/play/open_sea.h"

namespace gullywump {
namespace {

using namespace testing;

/// Sets going everything that has a timer, a transition, a script entry or a queued request.
void stirUp(OpenSea& sea) {
    GameScreen& screen = sea.screen();
    sea.stiffenHero();
    sea.brush(sea.speck(ActorType::seed, Stuck::free), sea.gripCircle(0, 5));
    sea.brush(sea.speck(ActorType::urchin), sea.gripCircle(3, 2));
    newCoral(screen, {{0, 350}});
    newSeed(screen, {{0, 320}});
    newZombieCrab(screen, {80, 355});
    newStarfish(screen, {{300, 365}});
    newUrchin(screen, {{300, 355}});
    newUrchin(screen, {{500, -160}});
    newBubbleShot(screen, {500, -160});
    newVolcano(screen, {.at = {700, 320}, .interval = 6});
    newJumpingCrab(screen, {sea.hero().x(), 350}).setGetTarget(sea.hero());
    newPlankton(screen, {900, 0}).removeMe();
    newStarterSeed(screen, {.at = {-400, 0}}).grow();
    newMultiLineText(screen, {.text = "so|long", .delay = 300ms});
}

// Most of what this could find, it finds under the sanitizers.
TEST(Teardown, ASceneCanBeLeftAtAnyMomentAndNothingOfItReachesTheNext) {
    const std::function<void(OpenSea&)> doings[] = {[](OpenSea& sea) {
                                                        sea.touch(Phase::began, {400, 200});
                                                    },
                                                    [](OpenSea& sea) {
                                                        sea.hero().gainBubbles(1);
                                                        sea.aim({80, 0});
                                                    },
                                                    [](OpenSea& sea) { sea.level()->pauseGame(); }};
    for (const auto& doing : doings) {
        // Moment 0 leaves before a frame has run. With three doings and six moments, eighteen seas
        // are built.
        for (const int moment : {0, 1, 3, 8, 20, 40}) {
            OpenSea sea;
            stirUp(sea);
            sea.frames(moment);
            doing(sea);
            // Taken before the level changes, so that it still stands for the old hero afterwards
            // and can be seen to be empty.
            const Handle<Hero> oldHero = sea.hero();

            sea.openLevel({0, 100});
            // After the first doing, this moves and ends a touch that the new level never saw
            // begin.
            sea.touch(Phase::moved, {400, 100});
            sea.touch(Phase::ended, {400, 100});
            sea.frames(70);
            EXPECT_FALSE(oldHero);
            EXPECT_EQ(sea.score(), 0);
            EXPECT_NEAR(sea.hero().x(), 0, 10);
            EXPECT_TRUE(sea.isSounding("loopingmusic.mp3"));
        }
    }
}

}  // namespace
}  // namespace gullywump
