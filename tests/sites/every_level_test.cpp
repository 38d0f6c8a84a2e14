/*
 * Plays each level of each job site from its opening to the scene that follows it. A level first
 * runs untouched, to show that nothing escapes and that it does not complete itself; then coral is
 * added until the job is done, and the unlocking, the texts and the next scene are checked.
 */
#include "app/scene_names.h"
#include "play/actors/coral.h"
#include "tests/support/test_game.h"

namespace gullywump {
namespace {

class EveryLevel : public testing::TestWithParam<std::tuple<int, int>> {};

/// What moves stays between the walls and above the walls' feet, below the floor.
std::vector<std::string> goneFromTheWorld(const GameScreen& screen) {
    constexpr float leftWall = -1280;
    constexpr float rightWall = 1205;
    constexpr float wallFoot = 450;
    std::vector<std::string> gone;
    for (const GameObject& object : screen.objects()) {
        const BodyDefinition* body = object.body();
        // Bodies that are not dynamic do not fall, so they may lie outside these bounds.
        if (body == nullptr || body->type != BodyType::dynamic) continue;
        if (object.x() < leftWall || object.x() > rightWall || object.y() > wallFoot) {
            gone.push_back(object.ID);
        }
    }
    return gone;
}

TEST_P(EveryLevel, RunsCompletesAndLeadsOn) {
    const auto [site, number] = GetParam();
    TestGame game;
    game.scene(levelScene(site, number));
    game.frames(1000);
    EXPECT_THAT(goneFromTheWorld(game.screen()), testing::IsEmpty());

    LevelScene& level = *game.level();
    EXPECT_EQ(level.setup.jobSite, jobSiteScene(site));
    EXPECT_EQ(level.setup.backgroundSite, site);
    EXPECT_FALSE(level.jobComplete);

    // Built far above the level, where it touches nothing. No frame runs in the loop, so
    // jobComplete has to change within newCoral itself.
    Coral& root = newCoral(game.screen(), {.at = {0, -2000}});
    while (!level.jobComplete) newCoral(game.screen(), {.at = {0, -2050}, .attachedTo = root});
    // A second button is the sign that the results are up and the next level can be chosen.
    ASSERT_TRUE(game.runUntil([&] { return game.buttons().size() > 1; }, 1000));

    const bool endsSite = number == levelsPerSite;
    // The last level of a site unlocks the first of the next. For the last site that is a name one
    // site further on, and it is expected to be unlocked as well.
    const std::string nextLevel = endsSite ? levelScene(site + 1, 1) : levelScene(site, number + 1);
    EXPECT_TRUE(game.app().lockAndKey.isUnlocked(nextLevel));
    EXPECT_EQ(std::ranges::count(game.texts(), "Job Site Complete!"), endsSite ? 1 : 0);

    game.press("but_nextlevel.png");
    game.frames(60);
    const std::string afterSite = site < jobSiteCount ? jobSiteScene(site + 1) : closingScene;
    EXPECT_EQ(game.sceneName(), endsSite ? afterSite : nextLevel);
}

// Range leaves out its end, hence the + 1.
INSTANTIATE_TEST_SUITE_P(, EveryLevel,
                         testing::Combine(testing::Range(1, jobSiteCount + 1),
                                          testing::Range(1, levelsPerSite + 1)),
                         [](const auto& each) { return std::apply(levelScene, each.param); });

}  // namespace
}  // namespace gullywump
