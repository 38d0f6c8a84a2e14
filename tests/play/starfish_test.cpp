/*
 * Watches starfish hunt urchins, eat them and throw up seeds in return. Some tests leave the
 * starfish to walk on the floor; others make it static so that the meal and the seeds come from a
 * known place. Urchins are held by handle, since turning false is the sign that one was eaten.
 * Seeds are flagged for removal as soon as they are seen, so each counts once.
 */
#include "play/actors/starfish.h"
#include "play/actors/seed.h"
#include "play/actors/urchin.h"
#include "tests/play/open_sea.h"

namespace gullywump {
namespace {

using namespace testing;

// Turns an object and all its limbs as one rigid shape. Each position swings about the shared
// centre, so the parts keep their distances and the joints are not pulled. Rotation is set, not
// added, so the parts should be unrotated beforehand.
void turnWhole(GameObject& object, Vec2 centre, float degrees) {
    object.setPosition(Transform::of(centre, degrees, {1, 1})(object.position() - centre));
    object.setRotation(degrees);
    for (const auto& limb : object.limbs) turnWhole(*limb, centre, degrees);
}

TEST(StarfishAtWork, ItWalksToAnUrchinOnEitherSideAndEatsIt) {
    for (const float side : {120.0F, -120.0F}) {
        OpenSea sea;
        const Handle<Starfish> starfish = newStarfish(sea.screen(), {{0, 360}});
        const Handle<Urchin> urchin = newUrchin(sea.screen(), {{side, 370}});
        EXPECT_TRUE(sea.runUntil([&] { return !urchin; }, 3000)) << side;
        // Dividing by the signed side lets one check serve both directions: the starfish must have
        // gone more than 36 units towards the urchin, so x < -36 when side is -120.
        EXPECT_GT(starfish->x() / side, 0.3);
    }
}

TEST(StarfishAtWork, AMealComesBackAsThreeSeedsThrownUp63FramesApart) {
    OpenSea sea;
    Starfish& starfish = newStarfish(sea.screen(), {{0, 100}});
    starfish.setBodyType(BodyType::static_);
    const Handle<Urchin> urchin = newUrchin(sea.screen(), {{45, 90}});  // On a leg.
    ASSERT_TRUE(sea.runUntil([&] { return !urchin; }, 20));

    std::vector<int> births;
    for (int frame = 1; frame <= 300; ++frame) {
        sea.frames(1);
        for (GameObject* seed : sea.all(ActorType::seed)) {
            births.push_back(frame);
            // The seed appears 15 units above the fixed starfish at y = 100, and has not yet moved
            // when it is first seen.
            EXPECT_EQ(seed->position(), (Vec2{0, 85}));
            EXPECT_THAT(seed->linearVelocity(), IsNear(Vec2{0, -300}, 50.1));
            EXPECT_THAT(static_cast<Seed*>(seed)->coralType, AllOf(Ge('A'), Le('E')));
            EXPECT_FALSE(sea.isSounding("capturebubble.wav")) << "it is off screen";
            seed->setRemovalFlag(true);
        }
    }
    // With the meal's frame as number one, loop frame 62 is the 63rd. The later gaps are 125 - 62
    // = 63 and 188 - 125 = 63.
    EXPECT_THAT(births, ElementsAre(62, 125, 188));  // The meal's own frame was the first.
}

TEST(StarfishAtWork, MealsOnOneFrameShareTheirThreeSeedsAndLaterMealsHaveTheirOwn) {
    // With no frames between them, the meals fall together and yield three seeds in all. Ten
    // frames apart, each meal yields its own three.
    for (const auto& [apart, seedsThrown] : {std::pair{0, 3}, {10, 6}}) {
        SCOPED_TRACE(apart);
        OpenSea sea;
        for (const float x : {0.0F, 300.0F}) {
            newStarfish(sea.screen(), {{x, 100}}).setBodyType(BodyType::static_);
        }
        const Handle<Urchin> first = newUrchin(sea.screen(), {{45, 90}});  // On a leg.
        sea.frames(apart);
        const Handle<Urchin> second = newUrchin(sea.screen(), {{345, 90}});
        ASSERT_TRUE(sea.runUntil([&] { return !first && !second; }, 20));

        std::map<float, int> thrownFrom;  // By the x of the starfish.
        for (int frame = 0; frame < 250; ++frame) {
            sea.frames(1);
            for (GameObject* seed : sea.all(ActorType::seed)) {
                // Seeds appear at their starfish's x, and the starfish are static, so the exact
                // floats 0 and 300 work as keys.
                ++thrownFrom[seed->x()];
                seed->setRemovalFlag(true);
            }
        }
        EXPECT_THAT(thrownFrom, Each(Pair(AnyOf(0.0F, 300.0F), 3)));
        // Each entry stands for one starfish that threw three seeds, so one entry means 3 and two
        // mean 6.
        EXPECT_EQ(std::ssize(thrownFrom) * 3, seedsThrown);
    }
}

TEST(StarfishAtWork, ItHeadsForTheNearestUrchinAndKeepsItsWayWhenThereIsNone) {
    OpenSea sea;
    Starfish& starfish = newStarfish(sea.screen(), {{0, 360}});
    starfish.findTarget();
    EXPECT_EQ(starfish.direction, Starfish::Direction::right);
    // This urchin is nearer sideways but not overall: from (0, 360) it is about 390 units away,
    // against 300 for the one on the left. Full distance decides, so the starfish turns left.
    newUrchin(sea.screen(), {{150, 0}});
    newUrchin(sea.screen(), {{-300, 360}});
    starfish.findTarget();
    EXPECT_EQ(starfish.direction, Starfish::Direction::left);
}

TEST(StarfishAtWork, OnItsBackItRightsItself) {
    for (const float rotation : {175.0F, -175.0F}) {
        OpenSea sea;
        Starfish& starfish = newStarfish(sea.screen(), {{0, 360}});
        // Starting at 175 and at -175 makes it tip over from either side of upside down.
        turnWhole(starfish, starfish.position(), rotation);
        EXPECT_TRUE(sea.runUntil([&] { return std::abs(starfish.rotation()) < 20; }, 600));
    }
}

}  // namespace
}  // namespace gullywump
