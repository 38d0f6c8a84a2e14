/*
 * Checks when the hero speaks and which line he picks, by listening to the audio engine and not to
 * the voice's own state. The tests go through ask, which silences the sea, makes one request and
 * reports what can then be heard.
 */
#include <set>

#include "tests/play/open_sea.h"

namespace gullywump {
namespace {

using namespace testing;

/// Asks for a line, and answers which began to sound, if any did.
std::optional<std::string> ask(OpenSea& sea, Saying saying) {
    Audio& audio = sea.game.engine.audio;
    // A line still sounding from an earlier request would otherwise be taken for the answer to
    // this one.
    for (const std::string_view line : Voice::allLines()) audio.stop(audio.loadSound(line));
    sea.hero().voice.saySomething(saying);
    for (const std::string_view line : Voice::allLines()) {
        if (sea.isSounding(std::string(line))) return std::string(line);
    }
    return std::nullopt;
}

TEST(HeroVoice, HeDrawsBreathBetweenLines) {
    for (const auto& [saying, breath] : {std::pair{Saying::Mad, 60}, {Saying::Fart, 30}}) {
        OpenSea sea;
        EXPECT_TRUE(ask(sea, saying));
        sea.frames(breath - 1);
        EXPECT_FALSE(ask(sea, Saying::Coral));
        // The refused request one frame earlier must not have started the breath anew, or this one
        // would fail too.
        sea.frames(1);
        EXPECT_TRUE(ask(sea, Saying::Coral));
    }
}

TEST(HeroVoice, HeSaysEveryLineOfAListBeforeHeRepeatsOne) {
    OpenSea sea;
    std::vector<std::string> said;
    // Five requests on a list of four: the fifth equals the first, so four different names mean
    // that the first four requests all differed.
    for (int i = 0; i < 5; ++i) {
        said.push_back(ask(sea, Saying::Fart).value());
        sea.frames(30);
    }
    EXPECT_THAT(std::set(said.begin(), said.end()),
                ElementsAre("buyvaccum.wav", "popcornfart.wav", "shrimpfart.wav", "smeltit.wav"));
    EXPECT_EQ(said.back(), said.front());
}

TEST(HeroVoice, TheVoiceOptionSilencesHimAtOnce) {
    OpenSea sea;
    sea.app().settings.saveVar(playVoicesKey, 0.0);
    EXPECT_FALSE(ask(sea, Saying::Mad));
}

}  // namespace
}  // namespace gullywump
