/*
 * Builds one of nearly everything that can stand in a level and runs it briefly, so that a missing
 * picture or a bad outline shows itself. Two builders take the kinds that come in lettered or
 * numbered variants and then the rest, and both ask `place` for a new spot for each object. The
 * test then shoots a bubble at each of six creatures and checks the picture of the captive inside.
 */
#include "app/scene_names.h"
#include "play/actors/barnacle.h"
#include "play/actors/bubble_shot.h"
#include "play/actors/coral.h"
#include "play/actors/giant_clam.h"
#include "play/actors/jumping_crab.h"
#include "play/actors/plankton.h"
#include "play/actors/plankton_factory.h"
#include "play/actors/starfish.h"
#include "play/actors/starter_seed.h"
#include "play/actors/urchin.h"
#include "play/actors/volcano.h"
#include "play/actors/zombie_crab.h"
#include "props/background.h"
#include "props/boundaries.h"
#include "props/kelp.h"
#include "props/pinwheel.h"
#include "props/rock.h"
#include "props/seaweed.h"
#include "props/solid_scenery.h"
#include "tests/play/open_sea.h"

namespace gullywump {
namespace {

using namespace testing;

void buildEveryLetter(GameScreen& screen, const std::function<Vec2()>& place) {
    // The letters come from the game's own lists, so a letter added to a list is tested here
    // without a change.
    for (const char type : coralTypes) {
        newSeed(screen, {place(), type});
        newCoral(screen, {place(), type});
    }
    for (const char type : urchinTypes) newUrchin(screen, {place(), type});
    for (const char type : starfishTypes) newStarfish(screen, {place(), type});
    for (const char type : rockTypes) newRock(screen, {place(), type});
    for (const char type : seaWeedTypes) newSeaWeed(screen, {place(), type, true});
    for (int num = 1; num <= 5; ++num) newSeawaves(screen, place(), num);
    for (int site = 1; site <= jobSiteCount; ++site) {
        newBackground(screen.scene, site, screen.scene.app.engine.random);
    }
}

void buildEveryOtherKind(GameScreen& screen, const std::function<Vec2()>& place) {
    newPlankton(screen, place());
    newPepperPlankton(screen, place());
    newPlanktonFactory(screen, {place()});
    newVolcano(screen, {place()});
    newLava(screen, {place()});
    newGiantClam(screen, place());
    newZombieCrab(screen, place());
    newBarnacle(screen, place());
    newStarterSeed(screen, {place()});
    for (const auto kelp : {kelp2, kelp3, kelp4, kelp5}) kelp(screen, place());
    newPinwheel(screen, place());
    newPinwheel2(screen, place());
    for (const auto prop :
         {newTwig, newLog, newPillar, newHalfPillar, newRoof, newStairs, newBlock}) {
        // Made dynamic whatever its default, so that even a pillar, which is otherwise a mere
        // picture, gives Box2D an outline to accept.
        prop(screen, place(), BodyType::dynamic);
    }
    newShadow(screen, place(), {100, 20});
}

// Asking for a picture that is not there throws, and Box2D aborts on an outline that it cannot use.
TEST(EveryKind, CanBeBuiltAndRunWithEveryPictureThatItAsksFor) {
    OpenSea sea;
    GameScreen& screen = sea.screen();
    Vec2 next{2000, 0};
    // Each call moves on by 500, the first giving x 2500, so that the objects neither touch one
    // another nor crowd the hero.
    const auto place = [&] { return next = next + Vec2{500, 0}; };
    buildEveryLetter(screen, place);
    buildEveryOtherKind(screen, place);

    // Braces evaluate their elements from left to right, so the red crab is built first. The
    // expected pictures below rely on this order, followed by that of urchinTypes.
    std::vector<GameObject*> prey{&newRedCrab(screen, place()), &newJumpingCrab(screen, place())};
    for (const char type : urchinTypes) prey.push_back(&newUrchin(screen, {place(), type}));
    std::vector<BubbleShot*> bubbles;
    // Each bubble starts on top of its prey, so it catches it without having to travel.
    for (GameObject* each : prey) bubbles.push_back(&newBubbleShot(screen, each->position()));

    sea.hero().gainBubbles(1);
    sea.aim({80, 0});
    sea.frames(15);  // Long enough for trails.

    std::vector<std::string> captives;
    // The plain pointers are still good here, since a bubble with a captive outlasts these 15
    // frames.
    for (const BubbleShot* bubble : bubbles) captives.push_back(picturesOn(*bubble).front());
    EXPECT_THAT(captives, ElementsAre("crabR0001.png", "jcrabBodySmall.png", "urchin_p.png",
                                      "urchin_b.png", "urchin_r.png", "urchin_y.png"));
}

}  // namespace
}  // namespace gullywump
