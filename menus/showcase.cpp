/*
 * Fills the menus' live scenes: one small cast for each job site, and a larger one for the closing
 * page. showcaseOf() picks a function by site number, and openShowcase() makes a game screen and
 * hands it to that function, which adds the actors. Casts that need steering get it from callbacks
 * on the screen's clock. The scene's time and script stand still while the game screen is paused.
 */
#include "menus/showcase.h"

#include "level/variants/gust_current.h"
#include "play/actors/coral.h"
#include "play/actors/giant_clam.h"
#include "play/actors/jumping_crab.h"
#include "play/actors/plankton_factory.h"
#include "play/actors/red_crab.h"
#include "play/actors/seed.h"
#include "play/actors/starfish.h"
#include "play/actors/urchin.h"
#include "play/actors/volcano.h"
#include "play/actors/zombie_crab.h"
#include "play/hero/hero.h"
#include "props/boundaries.h"
#include "props/rock.h"

namespace gullywump {
namespace {

// Returns the floor because a cast may need it as a target, as sargassoSea() does.
GameObject& addFloor(GameScreen& screen) {
    GameObject& floor = newSeafloor(screen, {240, 330});
    floor.ID = "seafloor1";
    return floor;
}

void addWalls(GameScreen& screen) {
    for (const float x : {490.0F, -10.0F}) newInvisibleWall(screen, {x, 0}, {5, 700});
}

// Puts the hero in the scene, where corals and bubble shots look for it; both cope with a scene
// that has none.
void addHero(GameScreen& screen) {
    screen.scene.hero = newJellyFish(screen, {40, 100});
    screen.scene.hero->ID = heroID;
}

void addStarfishAndUrchins(GameScreen& screen) {
    newStarfish(screen, {{240, 295}, 'p'});
    newUrchin(screen, {{100, 295}, 'p'});
    newUrchin(screen, {{150, 295}, 'r'});
    newUrchin(screen, {{350, 295}, 'y'});
}

void addZombieAndCoral(GameScreen& screen) {
    newZombieCrab(screen, {30, 270});
    newCoral(screen, {{440, 285}, 'B'});
}

void safeHarbor(GameScreen& screen) {
    addHero(screen);
    addFloor(screen);
}

void starfishBeach(GameScreen& screen) {
    addStarfishAndUrchins(screen);
    addFloor(screen);
}

void rockJetty(GameScreen& screen) {
    // It overshoots a little further at each turn, and without drag would run off the floor.
    constexpr float speedKept = 0.97F;

    RedCrab& crab = newRedCrab(screen, {310, 310});
    addFloor(screen);
    // Each frame pushes the crab towards the middle, with no push at the exact middle, and then
    // takes 3 percent off its velocity: 100 becomes 97, then 94.09.
    screen.clock().everyFrame(crab, [&crab] {
        const float middle = screenArea.centre().x;
        if (crab.x() > middle) crab.move(RedCrab::Direction::left);
        if (crab.x() < middle) crab.move(RedCrab::Direction::right);
        crab.setLinearVelocity(crab.linearVelocity() * speedKept);
    });
}

void sargassoSea(GameScreen& screen) {
    constexpr int framesPerHop = 400;
    constexpr int limpFrames = 50;

    // The floor is never above it, so it only hops when told to.
    JumpingCrab& crab = newJumpingCrab(screen, {150, 280});
    crab.setGetTarget(addFloor(screen));
    // The closure keeps its own frame count. Starting at 350, it hops first on the 50th frame and
    // then every 400 frames. The jump flag is cleared on the 51st frame after a hop, when the
    // count is found at 50.
    screen.clock().everyFrame(crab, [&crab, sinceHop = 350]() mutable {
        if (sinceHop == limpFrames) crab.isJumping = false;
        if (++sinceHop == framesPerHop) {
            crab.hop();
            sinceHop = 0;
        }
    });
}

void gulfStream(GameScreen& screen) {
    constexpr SeedParameters seeds[] = {{{240, 270}, 'F'}, {{200, 275}, 'G'}, {{160, 250}, 'A'},
                                        {{150, 255}, 'A'}, {{210, 275}, 'B'}, {{60, 275}, 'C'}};

    GustCurrent current(screen, 10, 4);
    // The closure holds a copy of the current, since the local one ends with this function;
    // mutable lets that copy keep its state from tick to tick.
    screen.clock().everyFrame(screen, [current]() mutable { current.tick(); });

    newPlanktonFactory(screen, {.at = {210, 280}, .numEggs = 5, .numPepperEggs = 5})
        .setRotation(15);
    for (const float x : {231.35F, 290.0F}) newRedCrab(screen, {x, 280});
    for (const float x : {100.0F, 300.0F, 260.0F})
        newRock(screen, {{x, 275}, 'F', BodyType::dynamic});
    for (const SeedParameters& seed : seeds) newSeed(screen, seed);
    addFloor(screen);
    addWalls(screen);
}

void lavaBay(GameScreen& screen) {
    screen.setCurrent(4);
    newVolcano(screen, {.at = {50, 280}, .interval = 100, .eruptTarget = 10, .numEruptions = 20});
    addFloor(screen);
}

void crabCakeReef(GameScreen& screen) {
    newGiantClam(screen, {240, 270});
    newSeed(screen, {{240, 270}, 'A'});
    addFloor(screen);
}

void atlantis(GameScreen& screen) {
    addZombieAndCoral(screen);
    addFloor(screen);
}

}  // namespace

void ShowcaseScene::openShowcase(Showcase populate) {
    // The callback uses gameScreen, so a game screen must exist before the first frame. The script
    // runs ahead of the count: with the counter at 0 it is given 1, and the counter then becomes
    // 1.
    clock().everyFrame(*this, [this] {
        if (gameScreen->paused) return;
        script.run(timeCounter + 1);
        ++timeCounter;
    });
    populate(make<GameScreen>(*this, Music::off));
}

void ShowcaseScene::cleanupListeners() {
    gameScreen->pauseGame(true);  // So that its sounds do not follow the player out.
    gameScreen->cleanupListeners();
}

Showcase showcaseOf(int site) {
    // The order is that of the site numbers: site 1 takes index 0, safeHarbor. at() throws for a
    // site outside 1 to 8.
    constexpr std::array showcases{safeHarbor, starfishBeach, rockJetty,    sargassoSea,
                                   gulfStream, lavaBay,       crabCakeReef, atlantis};
    return showcases.at(site - 1);
}

void closingShowcase(GameScreen& screen) {
    addZombieAndCoral(screen);
    newRedCrab(screen, {310, 310});
    addStarfishAndUrchins(screen);
    addHero(screen);
    addFloor(screen);
    addWalls(screen);
}

}  // namespace gullywump
