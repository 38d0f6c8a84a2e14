/*
 * Plays scripted touches in several games within one process and compares what they end up as. One
 * test shows that the seed decides a game even while another game takes turns with it. The other
 * changes and then destroys one game, and checks that its neighbour notices nothing.
 */
#include "tests/support/test_game.h"
#include "tools/playtest/state.h"

namespace gullywump {
namespace {

constexpr const char* livelyLevel = "scn_level5_4";  // Its gusts come at random.
constexpr int turns = 4;

void playTurn(TestGame& game, int turn) {
    // Turns 0 to 3 give the angles 0, 100, 200 and 300, so each turn touches another spot, 120
    // from the centre.
    const Vec2 finger = screenArea.centre() + upDirection(static_cast<float>(turn) * 100) * 120;
    game.touch(Phase::began, finger);
    game.frames(30);
    game.touch(Phase::ended, finger);
    game.frames(10);
}

std::string playAlone(std::uint32_t seed) {
    TestGame game({.seed = seed});
    game.scene(livelyLevel);
    for (int turn = 0; turn < turns; ++turn) playTurn(game, turn);
    return describe(game).dump();
}

TEST(Determinism, TheSeedAndTheTouchesDecideTheGameWhateverElseRunsInTheProcess) {
    TestGame first({.seed = 5});
    TestGame second({.seed = 6});
    first.scene(livelyLevel);
    second.scene(livelyLevel);
    // The turns alternate, so that random numbers drawn from a common source would upset the first
    // game's course.
    for (int turn = 0; turn < turns; ++turn) {
        playTurn(first, turn);
        playTurn(second, turn);
    }
    const std::string alone = playAlone(5);
    EXPECT_TRUE(describe(first).dump() == alone);
    // Without this, the match above could mean merely that the description does not depend on the
    // seed.
    EXPECT_FALSE(describe(second).dump() == alone);
}

TEST(TwoGames, ShareNothingAndOneOutlivesTheOther) {
    auto first = std::make_unique<TestGame>();
    TestGame second;
    first->openLevel({0, 0});
    second.openLevel({0, 0});
    first->press("GUI_pause_off.png");
    first->app().lockAndKey.unlock("scn_level4_4");

    EXPECT_TRUE(second.isSounding("loopingmusic.mp3"));
    EXPECT_FALSE(second.app().settings.isUnlocked("scn_level4_4"));

    // Copied, since the game that holds the path is destroyed next.
    const Path firstDocuments = first->game.engine.host.documentsFolder;
    first.reset();
    EXPECT_FALSE(exists(firstDocuments));
    second.frames(10);
    EXPECT_EQ(second.level()->timeCounter, 10);
    second.press("GUI_pause_off.png");  // The overlay's texts need the fonts still to be there.
    EXPECT_TRUE(second.screen().paused);
}

}  // namespace
}  // namespace gullywump
