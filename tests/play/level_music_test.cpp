/*
 * Listens to which sounds are audible as a level moves from its tune to the fanfare and on to the
 * hero's closing line.
 */
#include "tests/play/open_sea.h"

namespace gullywump {
namespace {

using namespace testing;

TEST(LevelMusic, TheTuneGivesWayToTheFanfareAndThatToTheClosingLine) {
    OpenSea sea;
    const std::string closingLine = sea.hero().voice.finalTalk().name;
    EXPECT_TRUE(sea.isSounding("loopingmusic.mp3"));
    sea.screen().endGameMusicPlay();
    sea.frames(35);
    EXPECT_THAT(sea.game.engine.audio.audible(), ElementsAre("endmusic.mp3"));
    ASSERT_TRUE(sea.runUntil([&] { return !sea.isSounding("endmusic.mp3"); }, 900));
    EXPECT_TRUE(sea.isSounding(closingLine));
}

TEST(LevelMusic, WithTheOptionOffThereIsNoTuneNoFanfareAndNoClosingLine) {
    OpenSea sea;
    sea.app().settings.saveVar(playMusicKey, 0.0);
    // The constructor has already opened a level with music, so a second one is opened to start
    // with the option off.
    sea.openLevel({0, 0});
    sea.screen().endGameMusicPlay();
    EXPECT_FALSE(sea.runUntil([&] { return !sea.game.engine.audio.audible().empty(); }, 400));
}

TEST(LevelMusic, LeavingDuringTheFanfareEndsItWithoutTheClosingLine) {
    OpenSea sea;
    sea.screen().endGameMusicPlay();
    sea.frames(10);
    sea.openLevel({0, 0});
    // The new level's tune should be the one sound throughout. Any other count within 400 frames,
    // from a lingering fanfare or a closing line, ends the wait with true and fails the test.
    EXPECT_FALSE(sea.runUntil([&] { return sea.game.engine.audio.audible().size() != 1; }, 400));
}

}  // namespace
}  // namespace gullywump
