/*
 * Checks the rules the game screen applies between frames: removal flags, pausing, hiding what is
 * out of view, joints, collision groups and timed scripts. The tests set flags or fill queues
 * directly, and nothing comes of them until sea.frames() runs. Handles are used where an actor may
 * be removed, because they can be tested afterwards.
 */
#include "play/actors/coral.h"
#include "play/actors/seed.h"
#include "play/actors/urchin.h"
#include "play/effects.h"
#include "tests/play/open_sea.h"

namespace gullywump {
namespace {

using namespace testing;

TEST(PlayField, AFlagTakesAllLimbsWithItAtTheNextFrameUnlessItIsCleared) {
    OpenSea sea;
    Coral& root = newCoral(sea.screen(), {{0, 300}});
    Coral& branch = newCoral(sea.screen(), {.at = {0, 250}, .attachedTo = root});
    newCoral(sea.screen(), {.at = {0, 200}, .attachedTo = branch});
    const Handle<Coral> spared = newCoral(sea.screen(), {{300, 300}});

    root.setRemovalFlag(true);
    spared->setRemovalFlag(true);
    spared->setRemovalFlag(false);
    // The flag only marks: root, branch, the branch's own limb and the spared coral still make
    // four. The next frame removes the root with everything attached below it, at both levels.
    EXPECT_EQ(sea.count(ActorType::coralHead), 4);
    sea.frames(1);
    EXPECT_THAT(sea.all(ActorType::coralHead), ElementsAre(spared.get()));
}

TEST(PlayField, APauseHoldsBodiesRemovalsSpawnsAndSoundUntilItEnds) {
    OpenSea sea({0, 100});
    const Handle<Seed> falling = newSeed(sea.screen(), {{100, 0}});
    const Handle<Seed> flagged = newSeed(sea.screen(), {{-100, 100}});
    sea.screen().pauseGame(true);
    flagged->setRemovalFlag(true);
    // The queue holds a closure, not an actor, so no urchin exists until an unpaused frame calls
    // it.
    sea.screen().actorsToAdd.emplace_back([&] { newUrchin(sea.screen(), {{300, 0}}); });
    sea.frames(3);
    EXPECT_EQ(falling->y(), 0);
    EXPECT_TRUE(flagged);
    EXPECT_EQ(sea.count(ActorType::urchin), 0);
    EXPECT_THAT(sea.game.engine.audio.audible(), IsEmpty());

    sea.screen().pauseGame(false);
    sea.frames(2);
    EXPECT_GT(falling->y(), 0);
    EXPECT_FALSE(flagged);
    EXPECT_EQ(sea.count(ActorType::urchin), 1);
    EXPECT_THAT(sea.game.engine.audio.audible(), ElementsAre("loopingmusic.mp3")) << "no pop";
}

TEST(PlayField, OnlyWhatLiesMoreThan40UnitsOffScreenIsHidden) {
    OpenSea sea({0, 100});
    sea.stiffenHero();
    sea.frames(1);
    GameObject& square = newDecal(sea.screen(), "bubble.png", {.size = Size{20, 20}});
    // The square's half-width of 10 counts: centred at 531, its near edge is at 521, which is 41
    // past a right edge of 480, while at 529 the gap is 39. On the left, -51 + 10 leaves it 41
    // outside.
    const std::pair<Vec2, bool> cases[] = {{{529, 0}, true},  {{531, 0}, false}, {{-49, 0}, true},
                                           {{-51, 0}, false}, {{0, 369}, true},  {{0, 371}, false},
                                           {{0, -49}, true},  {{0, -51}, false}};
    for (const auto& [onScreen, isShown] : cases) {
        // Subtracting the screen's position turns the wanted screen point into a world one. The
        // hero is fixed, so the camera that follows him does not drift between cases.
        square.setPosition(onScreen - sea.screen().position());
        sea.frames(1);
        EXPECT_EQ(square.isVisible, isShown) << PrintToString(onScreen);
    }
    EXPECT_FALSE(sea.gripCircle(0, 0).isVisible);
}

TEST(PlayField, AHolderKeepsItsFirstGripAndIgnoresASecond) {
    OpenSea sea;
    Seed& holder = newSeed(sea.screen(), {.at = {0, 0}, .ptype = BodyType::static_});
    Seed& first = newSeed(sea.screen(), {{50, 0}});
    Seed& second = newSeed(sea.screen(), {{-50, 0}});
    // Both requests name the same holder, so their order in the list decides: the first seed hangs
    // from the fixed holder while the second falls.
    sea.screen().stuffNeedingGluing = {{holder, first, {50, 0}}, {holder, second, {-50, 0}}};
    sea.frames(30);
    EXPECT_LT(first.y(), 5);
    EXPECT_GT(second.y(), 50);

    // The member pointer says which of the holder's joints to break. Once it is gone the first
    // seed falls as well.
    sea.screen().removeJoints.push_back({holder, &GameObject::stickyJoint});
    sea.frames(30);
    EXPECT_GT(first.y(), 50);
}

TEST(PlayField, GroupsTouchEachOtherWithSixExceptions) {
    const std::map<std::string, CollisionGroup> groups{
        {"coral", coralGroup},  {"default", defaultGroup}, {"head", headGroup},
        {"item", itemGroup},    {"scenery", sceneryGroup}, {"tentacle", tentacleGroup},
        {"zombie", zombieGroup}};
    std::vector<std::string> apart;
    for (auto a = groups.begin(); a != groups.end(); ++a) {
        // Starting b at a visits each unordered pair once, including a group with itself. The map
        // sorts its keys, which gives the alphabetical order expected below.
        for (auto b = a; b != groups.end(); ++b) {
            // Contact needs consent from both sides: each category must be in the other's mask.
            const bool touch = (a->second.category & b->second.mask) != 0 &&
                               (b->second.category & a->second.mask) != 0;
            if (!touch) apart.push_back(a->first + " " + b->first);
        }
    }
    EXPECT_THAT(apart, ElementsAre("coral coral", "coral tentacle", "item zombie",
                                   "tentacle tentacle", "tentacle zombie", "zombie zombie"));
}

TEST(PlayField, AFrameRunsItsLatestScriptEntryUnlessItsOwnerHasGone) {
    OpenSea sea;
    GameObject& passing = sea.speck(ActorType::none);
    std::string ran;
    TimedScript& script = sea.level()->script;
    script.set(5, sea.hero(), [&] { ran += "replaced "; });
    script.set(5, sea.hero(), [&] { ran += "latest "; });
    script.set(6, passing, [&] { ran += "orphan "; });
    passing.setRemovalFlag(true);
    // Three frames stop short of entry 5. The ten after that pass both 5 and 6, and entry 6 stays
    // silent because its owner was removed.
    sea.frames(3);
    EXPECT_EQ(ran, "");
    sea.frames(10);
    EXPECT_EQ(ran, "latest ");
}

}  // namespace
}  // namespace gullywump
