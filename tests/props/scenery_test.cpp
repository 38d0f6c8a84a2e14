/*
 * Sorts each piece of scenery by what a falling seed shows of it. observe drops the seed from
 * above and watches both: the prop may fall too, stop the seed, or let it through. The last two
 * tests use the same seed to feel out the shape of a body, once for a broken outline and once for
 * a turned one.
 */
#include "play/actors/seed.h"
#include "props/rock.h"
#include "props/seaweed.h"
#include "props/solid_scenery.h"
#include "tests/play/open_sea.h"

namespace gullywump {
namespace {

using namespace testing;

// A picture has no effect on the seed, a fixed prop stops it, and a loose one falls. A grippable
// one is loose and its `stuck` is free.
enum class Nature { picture, fixed, loose, grippable };

Nature observe(OpenSea& sea, const GameObject& prop) {
    const Handle<Seed> seed = newSeed(sea.screen(), {{0, -160}});
    // Falling straight down keeps x at 0 and the speed positive, so a sideways shift or an upward
    // speed means that the seed has hit something.
    const bool isMet =
        sea.runUntil([&] { return seed->x() != 0 || seed->linearVelocity().y < 0; }, 50);
    // Asked before isMet, since a prop that falls is loose whether or not the seed touched it.
    if (prop.y() > 10) return prop.stuck == Stuck::free ? Nature::grippable : Nature::loose;
    EXPECT_EQ(prop.stuck, Stuck::never);
    return isMet ? Nature::fixed : Nature::picture;
}

TEST(Scenery, EachKindIsAPictureOrFixedOrLooseAndOnlyLooseWoodCanBeGripped) {
    using enum Nature;
    using enum BodyType;
    const std::pair<std::function<GameObject&(GameScreen&)>, Nature> cases[] = {
        {[](auto& in) -> GameObject& { return newRock(in, {}); }, fixed}  // namespace
        ,
        {[](auto& in) -> GameObject& {
             return newRock(in, {{}, 'F', dynamic});
         }  // namespace gullywump
         ,
         loose},
        {[](auto& in) -> GameObject& { return newTwig(in, {}); }, grippable},
        {[](auto& in) -> GameObject& {
             return newTwig(in, {6, 0}, kinematic);
         },
         fixed},
        {[](auto& in) -> GameObject& { return newLog(in, {}); }, grippable},
        {[](auto& in) -> GameObject& { return newLog(in, {}, static_); }, fixed},
        {[](auto& in) -> GameObject& { return newPillar(in, {}); }, picture},
        {[](auto& in) -> GameObject& { return newPillar(in, {}, static_); }, fixed},
        {[](auto& in) -> GameObject& { return newHalfPillar(in, {}); }, fixed},
        {[](auto& in) -> GameObject& { return newRoof(in, {}); }, fixed},
        {[](auto& in) -> GameObject& { return newStairs(in, {}); }, fixed},
        {[](auto& in) -> GameObject& { return newBlock(in, {}); }, fixed},
        {[](auto& in) -> GameObject& {
             return newShadow(in, {}, {100, 20});
         },
         picture},
        {[](auto& in) -> GameObject& { return newSeaWeed(in, {}); }, picture},
        {[](auto& in) -> GameObject& { return newSeaWeed(in, {.isPhysical = true}); }, loose}};
    for (const auto& [build, nature] : cases) {
        // A new sea for each case, so that no earlier prop is in the seed's way.
        OpenSea sea;
        const GameObject& prop = build(sea.screen());
        EXPECT_EQ(observe(sea, prop), nature) << picturesOn(prop).front();
    }
}

TEST(Scenery, AHalfPillarCollidesAsItsBrokenOutlineAndNotAsABox) {
    OpenSea sea;
    newHalfPillar(sea.screen(), {0, 0});
    const Handle<Seed> seed = newSeed(sea.screen(), {{29, -100}});
    sea.frames(60);
    // Exactly 29, as even a glancing touch would have pushed the seed aside. It has passed the
    // pillar's middle and gone on below it.
    EXPECT_EQ(seed->x(), 29);
    EXPECT_GT(seed->y(), 100);
}

TEST(Scenery, ABodyTurnsWithItsPicture) {
    OpenSea sea;
    // Turned after it is built, so the body has to follow. The seed bounces only if the turned log
    // reaches out to about x 55.
    newLog(sea.screen(), {0, 0}, BodyType::static_).setRotation(90);
    const Handle<Seed> seed = newSeed(sea.screen(), {{55, -40}});
    EXPECT_TRUE(sea.runUntil([&] { return seed->linearVelocity().y < 0; }, 20));
}

}  // namespace
}  // namespace gullywump
