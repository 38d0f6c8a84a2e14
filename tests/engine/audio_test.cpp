/*
 * Tests the bookkeeping of Audio: which sounds are on which channel, when they complete, and how
 * fades, pauses and limits act on them. Most tests run on a fixture whose speaker plays nothing
 * and notes what it was told, while time passes only by calls to runFrame. The tests can therefore
 * compare what Audio believes to be audible with what the device was asked to do. The last ones go
 * through a game scene and through openSpeaker with a chosen SDL driver.
 */
#include <cstdlib>

#include "tests/engine/bare_engine.h"

namespace gullywump {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Keeps what a real device would be playing.
struct NotingSpeaker : Speaker {
    // The third argument is left unnoted, as no test here asks for it.
    void play(int channel, const Sound& sound, int, float volume) override {
        playing[channel] = sound.name;
        volumes[channel] = volume;
    }
    void setVolume(int channel, float volume) override { volumes[channel] = volume; }
    // Only this removes a sound, so an empty map means that Audio told the device to stop. The
    // last volume stays behind.
    void stop(int channel) override { playing.erase(channel); }
    void setPaused(bool paused) override { isPaused = paused; }

    // Keyed by channel, so the first entry is the lowest channel in use.
    std::map<int, std::string> playing;
    std::map<int, float> volumes;
    bool isPaused = false;
};

struct Channels : testing::Test {
    void frames(long count) {
        for (long i = 0; i < count; ++i) audio.runFrame();
    }

    // Sets the owner and the completion over whatever was passed, and keeps the rest, such as
    // loops and channel. Needs a living owner, so it can't be called after owner.reset().
    Playback counted(Playback playback = {}) {
        playback.owner = *owner;
        playback.onComplete = [this] { ++completions; };
        return playback;
    }

    // Rounds up, because a sound that ends within a frame completes with that frame.
    static long framesOf(Milliseconds time) { return std::chrono::ceil<Frames>(time).count(); }

    struct Listener : Tracked {};

    // Optional so that a test can destroy it early and leave a sound without its owner.
    std::optional<Listener> owner{std::in_place};
    int completions = 0;
    // Audio takes ownership through the pointer in the next member; this reference stays valid as
    // long as audio lives. The order of these members matters, as the sounds below are loaded from
    // audio.
    NotingSpeaker& speaker = *new NotingSpeaker;
    Audio audio{findDataFolder() / "assets/sounds", std::unique_ptr<Speaker>(&speaker)};
    const Sound& tune = audio.loadStream("loopingmusic.mp3");
    const Sound& line = audio.loadSound("doublebubble.wav");
    const Sound& pop = audio.loadSound("pop.wav");
};

TEST_F(Channels, ASoundCompletesOnceAfterAllItsLoops) {
    audio.play(line, counted({.loops = 2}));
    // Two loops are repeats after the first run, so the sound lasts three lengths. One frame short
    // of that it must still be heard.
    frames(framesOf(3 * line.length) - 1);
    EXPECT_EQ(completions, 0);
    EXPECT_THAT(audio.audible(), ElementsAre(line.name));
    frames(1);
    EXPECT_EQ(completions, 1);
    EXPECT_THAT(audio.audible(), IsEmpty());
    frames(100);
    EXPECT_EQ(completions, 1);
}

TEST_F(Channels, ACompletionMayStartASoundOnItsOwnChannel) {
    // The callback starts a sound on the channel that is just being freed, which must not be
    // cleared away along with the finished one.
    audio.play(pop, {.channel = 2, .owner = *owner, .onComplete = [&] {
                         audio.play(line, {.channel = 2});
                     }});
    frames(framesOf(pop.length) + 1);
    EXPECT_THAT(audio.audible(), ElementsAre(line.name));
}

TEST_F(Channels, NothingCompletesThatWasStoppedReplacedFadedOrOrphaned) {
    audio.play(line, counted());
    audio.stop(line);
    EXPECT_THAT(speaker.playing, IsEmpty());
    audio.play(line, counted({.channel = 1}));
    audio.play(pop, {.channel = 1});
    audio.play(line, counted({.channel = 2}));
    // The fade ends well before the line would, and reaching its end must not count as completing.
    audio.fadeOut(2, 100ms);
    frames(framesOf(line.length));

    audio.play(line, counted());
    // The owner goes while its sound is still running; the frames after it would have brought the
    // completion.
    owner.reset();
    frames(framesOf(line.length));
    // One check at the end covers all four ways, since the counter is never set back.
    EXPECT_EQ(completions, 0);
}

TEST_F(Channels, AFadeLowersTheVolumeEvenlyAndSparesTheChannelsNextSound) {
    audio.play(tune, {.channel = 1, .volume = 0.3F});
    frames(10);
    audio.fadeOut(1, 1000ms);
    // At 30 frames a second 15 frames are half of the fade, which takes 0.3 to 0.15; 15 more end
    // it and stop the channel.
    frames(15);
    EXPECT_NEAR(speaker.volumes[1], 0.15, 0.001);
    frames(15);
    EXPECT_THAT(speaker.playing, IsEmpty());

    // Fades a channel that is already empty. This must leave nothing behind that would lower the
    // next sound there, even after 60 frames, twice the length of the fade.
    audio.fadeOut(1, 1000ms);
    audio.play(tune, {.channel = 1, .volume = 0.3F});
    frames(60);
    EXPECT_THAT(audio.audible(), ElementsAre(tune.name));
    EXPECT_EQ(speaker.volumes[1], 0.3F);
}

TEST_F(Channels, APauseHoldsEverySoundAlsoThoseStartedMeanwhile) {
    audio.play(line, counted());
    frames(1);
    audio.pause();
    audio.play(tune, {.channel = 1});
    // None of these 500 frames may count. One was played before the pause, so after it the line
    // completes at (length - 2) + 1 frames, neither sooner nor later.
    frames(500);
    EXPECT_TRUE(speaker.isPaused);
    EXPECT_FALSE(speaker.playing.contains(1));
    EXPECT_THAT(audio.audible(), IsEmpty());

    audio.resume();
    EXPECT_FALSE(speaker.isPaused);
    EXPECT_EQ(speaker.playing[1], tune.name);
    frames(framesOf(line.length) - 2);
    EXPECT_EQ(completions, 0);
    frames(1);
    EXPECT_EQ(completions, 1);
}

TEST_F(Channels, DiscardingAPauseDropsWhatItHeldAndLetsNewSoundsPlay) {
    audio.play(line, counted());
    // With nothing paused this must not touch the sound that is playing.
    audio.discardPaused();
    EXPECT_THAT(audio.audible(), ElementsAre(line.name)) << "nothing was paused";

    audio.pause();
    // Started during the pause, so it is held back and has to be dropped together with the line.
    audio.play(pop);
    audio.discardPaused();
    audio.play(tune, {.channel = 1});
    EXPECT_FALSE(speaker.isPaused);
    EXPECT_THAT(speaker.playing, ElementsAre(testing::Pair(1, tune.name)));
    frames(framesOf(line.length));
    EXPECT_EQ(completions, 0);
}

TEST_F(Channels, RestoringTheWindowDoesNotEndTheGamesOwnPause) {
    audio.setSuspended(true);
    EXPECT_TRUE(speaker.isPaused);
    audio.setSuspended(false);
    EXPECT_FALSE(speaker.isPaused);

    // Two separate reasons can silence the speaker, and ending the one must leave the other in
    // force.
    audio.pause();
    audio.setSuspended(true);
    audio.setSuspended(false);
    EXPECT_TRUE(speaker.isPaused);
}

TEST_F(Channels, AFloodOfOneEffectLeavesRoomForOthersAndSparesTheReservedChannels) {
    // Fifty calls within one frame give a single sound.
    for (int i = 0; i < 50; ++i) audio.play(line);
    EXPECT_EQ(audio.audible().size(), 1U);

    // A frame passes after each call, so now the repeats may pile up, but only to four, and
    // another effect still finds a channel.
    for (int i = 0; i < 10; ++i, frames(1)) audio.play(line);
    audio.play(pop);
    EXPECT_THAT(audio.audible(), ElementsAre(line.name, line.name, line.name, line.name, pop.name));
    EXPECT_GT(speaker.playing.begin()->first, Audio::reservedChannels);
}

TEST_F(Channels, AnEffectIsSkippedWhenEveryChannelIsTaken) {
    // Takes each channel after the reserved ones by number, so that the next effect, which names
    // no channel, finds none free.
    for (int channel = Audio::reservedChannels + 1; channel <= channelCount; ++channel) {
        audio.play(line, {.channel = channel});
    }
    audio.play(pop);
    EXPECT_THAT(audio.audible(), testing::Each(line.name));
}

TEST(SceneSound, LeavingAPausedLevelNeitherSilencesTheNextNorResumesOldSounds) {
    TestGame game;
    game.openLevel({0, 0});
    game.game.engine.audio.play(game.game.engine.audio.loadSound("doublebubble.wav"));
    game.press("GUI_pause_off.png");
    ASSERT_THAT(game.game.engine.audio.audible(), IsEmpty());

    game.openLevel({0, 0});
    EXPECT_TRUE(game.isSounding("loopingmusic.mp3"));
    EXPECT_FALSE(game.isSounding("doublebubble.wav"));
}

std::unique_ptr<Speaker> openSpeakerWith(const char* driver, std::ostream& console) {
    // SDL reads this variable when its audio starts, so it is set just for the opening and removed
    // at once, to leave later tests with the usual driver.
    setenv("SDL_AUDIODRIVER", driver, 1);
    auto speaker = openSpeaker(console);
    unsetenv("SDL_AUDIODRIVER");
    return speaker;
}

TEST(SoundDevice, WithoutOneTheGameSaysSoOnceAndCompletionsStillArrive) {
    std::ostringstream console;
    BareEngine game(findDataFolder(), openSpeakerWith("no such driver", console));
    Audio& audio = game.engine.audio;
    bool isOver = false;
    audio.play(audio.loadSound("pop.wav"),
               {.owner = game.content, .onComplete = [&] { isOver = true; }});
    // Three seconds at 30 frames a second.
    game.frames(90);
    EXPECT_TRUE(isOver);
    // The pattern has to match the entire output, so a second line would fail it.
    EXPECT_THAT(console.str(), testing::MatchesRegex("gullywump: playing without sound[^\n]*\n"));
}

TEST(SoundDevice, TheRealMixerDecodesEverySoundThatComesWithTheGame) {
    std::ostringstream console;
    const Path folder = findDataFolder() / "assets/sounds";
    Audio audio(folder, openSpeakerWith("dummy", console));
    // An empty console shows that the device opened. Had it not, the loop below would run without
    // a real mixer and prove little.
    ASSERT_EQ(console.str(), "");

    for (const Path& file : std::filesystem::directory_iterator(folder)) {
        const std::string name = file.filename();
        // Music files go through loadStream and the others through loadSound. Playing is part of
        // the check, so that an error raised only then is caught too.
        EXPECT_NO_THROW(audio.play(file.extension() == ".mp3" ? audio.loadStream(name)
                                                              : audio.loadSound(name)));
    }
}

}  // namespace
}  // namespace gullywump
