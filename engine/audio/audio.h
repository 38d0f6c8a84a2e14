#pragma once

#include <array>
#include <functional>
#include <map>
#include <vector>

#include "engine/audio/speaker.h"
#include "engine/core/handle.h"

namespace gullywump {

struct Playback {
    /// Takes over this channel. Without one, a free channel above the reserved ones is found.
    std::optional<int> channel;
    int loops = 0;  ///< Plays after the first.
    float volume = 1;
    Owner owner;  ///< Of `onComplete`.
    /// Called when the sound has played to its end, not when it is stopped or faded out.
    std::function<void()> onComplete;
};

/// Numbered channels, kept on the game's clock. The speaker only plays along, so completions come
/// on the game's thread, and on the same frame with or without a sound device.
class Audio {
public:
    /// Channels up to this one are only used when asked for.
    static constexpr int reservedChannels = 3;

    Audio(Path folder, std::unique_ptr<Speaker> speaker);
    ~Audio();

    /// Each file is loaded once. Both throw AssetError.
    const Sound& loadSound(std::string_view name) { return load(name, false); }
    const Sound& loadStream(std::string_view name) { return load(name, true); }

    /// A sound that asks for no channel is skipped if it is already sounding several times over,
    /// so that a flood of one effect neither clips nor crowds out the others.
    void play(const Sound& sound, Playback playback = {});
    void stop(const Sound& sound);
    void fadeOut(int channel, Milliseconds time);

    /// While paused every channel waits, also those that are started meanwhile.
    void pause() { setHolds(true, isSuspended_); }
    void resume() { setHolds(false, isSuspended_); }
    /// Ends a pause, if there is one, by dropping all that it held.
    void discardPaused();

    /// The window's own pause, which leaves the game's as it is.
    void setSuspended(bool isSuspended) { setHolds(isPaused_, isSuspended); }

    /// The names of what can be heard now, by channel.
    std::vector<std::string> audible() const;

    void runFrame();

private:
    struct Channel {
        const Sound* sound = nullptr;
        Playback playback;
        bool hasStarted = false;
        Frames played{};
        Frames end{};
        std::optional<Frames> fadeStart;
    };

    const Sound& load(std::string_view name, bool isStream);
    std::optional<int> freeChannelFor(const Sound& sound) const;
    void startWaiting();
    void stopChannel(int number);
    void setHolds(bool isPaused, bool isSuspended);
    bool isHeld() const { return isPaused_ || isSuspended_; }

    Path folder_;
    std::map<std::string, Sound, std::less<>> sounds_;
    std::unique_ptr<Speaker> speaker_;
    std::array<Channel, channelCount + 1> channels_;  // Indexed by number; 0 is never used.
    bool isPaused_ = false;
    bool isSuspended_ = false;
};

}  // namespace gullywump
