/*
 * Plays sounds through SDL_mixer, whole ones on its numbered channels and streams on its single
 * music track. `streamChannel_` remembers which channel number the music stands for, so that
 * volume and stopping reach the right one. Sounds are found by address, so each must be loaded
 * before it is played and stay where it is.
 */
#include "engine/audio/speaker.h"

#include <SDL_mixer.h>

#include <map>
#include <ostream>

#include "engine/host/sdl.h"

namespace gullywump {
namespace {

constexpr int sampleRate = 44100;
constexpr int bufferSamples = 1024;

class MixerSpeaker final : public Speaker {
public:
    MixerSpeaker() {
        const MutedStderr muted;
        if (Mix_OpenAudio(sampleRate, AUDIO_S16SYS, 2, bufferSamples) != 0) {
            throw std::runtime_error(std::string("no sound device: ") + Mix_GetError());
        }
        // The mixer counts from 0, so one more makes the highest number, 32, valid.
        Mix_AllocateChannels(channelCount + 1);
    }

    ~MixerSpeaker() override {
        Mix_HaltMusic();
        Mix_HaltChannel(-1);
        for (const auto& [sound, chunk] : chunks_) Mix_FreeChunk(chunk);
        for (const auto& [sound, stream] : streams_) Mix_FreeMusic(stream);
        Mix_CloseAudio();
        Mix_Quit();
    }

    void load(const Sound& sound) override {
        const auto checked = [&](auto* loaded) {
            if (loaded == nullptr) throw AssetError(sound.file, Mix_GetError());
            return loaded;
        };
        if (sound.isStream) {
            SDL_RWops* source = openToRead(sound.file);
            // The 1 has the mixer close the source by itself. A source that did not open fails the
            // same check as a bad load.
            streams_.emplace(&sound,
                             checked(source != nullptr ? Mix_LoadMUS_RW(source, 1) : nullptr));
        } else {
            chunks_.emplace(&sound, checked(Mix_LoadWAV(sound.file.c_str())));
        }
    }

    void play(int channel, const Sound& sound, int loops, float volume) override {
        // Ends a stream on this channel as well, so that a whole sound taking its place gets the
        // volume set next.
        stop(channel);
        // Set before the volume, which goes to the music only for this channel.
        if (sound.isStream) streamChannel_ = channel;
        setVolume(channel, volume);
        if (sound.isStream) {
            Mix_PlayMusic(streams_.at(&sound), loops + 1);  // It counts plays, not repeats.
        } else {
            Mix_PlayChannel(channel, chunks_.at(&sound), loops);
        }
    }

    void setVolume(int channel, float volume) override {
        const int level = static_cast<int>(volume * MIX_MAX_VOLUME);
        if (channel == streamChannel_) {
            Mix_VolumeMusic(level);
        } else {
            Mix_Volume(channel, level);
        }
    }

    void stop(int channel) override {
        if (channel == streamChannel_) {
            Mix_HaltMusic();
            // No channel has the number 0, so it stands for no stream.
            streamChannel_ = 0;
        }
        Mix_HaltChannel(channel);
    }

    void setPaused(bool isPaused) override {
        if (isPaused) {
            Mix_Pause(-1);
            Mix_PauseMusic();
        } else {
            Mix_Resume(-1);
            Mix_ResumeMusic();
        }
    }

private:
    // A member, so it is up before the constructor opens the mixer and goes only after the
    // destructor has closed it.
    SdlSubsystem audio_{SDL_INIT_AUDIO, "no sound device"};
    std::map<const Sound*, Mix_Chunk*> chunks_;
    std::map<const Sound*, Mix_Music*> streams_;
    int streamChannel_ = 0;
};

}  // namespace

std::unique_ptr<Speaker> openSpeaker(std::ostream& console) {
    try {
        return std::make_unique<MixerSpeaker>();
    } catch (const std::runtime_error& error) {
        console << "gullywump: playing without sound (" << error.what() << ")\n";
        return std::make_unique<Speaker>();
    }
}

}  // namespace gullywump
