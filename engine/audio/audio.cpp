/*
 * Gives each sound a channel and holds it there for a number of frames worked out from its length.
 * `play` fills a channel, `startWaiting` passes those not yet begun to the speaker, and `runFrame`
 * counts them on, fades them and frees them. A pause or a suspension halts the last two, so a held
 * channel goes on where it was.
 */
#include "engine/audio/audio.h"

#include <utility>

namespace gullywump {
namespace {

constexpr int mostCopiesOfASound = 4;

}  // namespace

Audio::Audio(Path folder, std::unique_ptr<Speaker> speaker)
    : folder_(std::move(folder)), speaker_(std::move(speaker)) {}

Audio::~Audio() = default;

const Sound& Audio::load(std::string_view name, bool isStream) {
    if (const auto found = sounds_.find(name); found != sounds_.end()) return found->second;
    const Path file = folder_ / name;
    // The map never moves its entries, so channels and the speaker may know a sound by its
    // address.
    const Sound& sound =
        sounds_.emplace(name, Sound{std::string(name), file, measureSound(file), isStream})
            .first->second;
    speaker_->load(sound);
    return sound;
}

std::optional<int> Audio::freeChannelFor(const Sound& sound) const {
    std::optional<int> free;
    int copies = 0;
    // Counting down leaves the lowest free channel in `free`. The search goes on past a free one,
    // for copies may lie below it.
    for (int number = channelCount; number > reservedChannels; --number) {
        const Channel& channel = channels_[number];
        if (channel.sound == nullptr) free = number;
        if (channel.sound != &sound) continue;
        // Two copies in step would only be one at twice the loudness.
        if (++copies == mostCopiesOfASound || channel.played == Frames{}) return std::nullopt;
    }
    return free;
}

void Audio::play(const Sound& sound, Playback playback) {
    const auto number = playback.channel ? playback.channel : freeChannelFor(sound);
    if (!number) return;
    // At 30 frames a second, 1010 ms played twice is 2020 ms, or 60.6 frames, so 61.
    const auto end = std::chrono::ceil<Frames>(sound.length * (playback.loops + 1));
    channels_.at(*number) = {.sound = &sound, .playback = std::move(playback), .end = end};
    startWaiting();
}

void Audio::startWaiting() {
    if (isHeld()) return;
    for (int number = 1; number <= channelCount; ++number) {
        Channel& channel = channels_[number];
        if (channel.sound == nullptr || std::exchange(channel.hasStarted, true)) continue;
        speaker_->play(number, *channel.sound, channel.playback.loops, channel.playback.volume);
    }
}

void Audio::stop(const Sound& sound) {
    for (int number = 1; number <= channelCount; ++number) {
        if (channels_[number].sound == &sound) stopChannel(number);
    }
}

void Audio::stopChannel(int number) {
    speaker_->stop(number);
    channels_[number] = {};
}

void Audio::fadeOut(int number, Milliseconds time) {
    Channel& channel = channels_.at(number);
    channel.fadeStart = channel.played;
    channel.end = channel.played + std::chrono::ceil<Frames>(time);
}

void Audio::discardPaused() {
    if (!isPaused_) return;
    // Emptied first, or `resume` would start the sounds that waited.
    for (int number = 1; number <= channelCount; ++number) stopChannel(number);
    resume();
}

void Audio::setHolds(bool isPaused, bool isSuspended) {
    isPaused_ = isPaused;
    isSuspended_ = isSuspended;
    speaker_->setPaused(isHeld());
    startWaiting();
}

std::vector<std::string> Audio::audible() const {
    std::vector<std::string> names;
    for (const Channel& channel : channels_) {
        if (channel.sound != nullptr && !isHeld()) names.push_back(channel.sound->name);
    }
    return names;
}

void Audio::runFrame() {
    // Asked again for each channel, as an `onComplete` may pause the game's sound.
    for (int number = 1; number <= channelCount && !isHeld(); ++number) {
        Channel& channel = channels_[number];
        if (channel.sound == nullptr) continue;
        const Frames left = channel.end - ++channel.played;

        if (channel.fadeStart && left > Frames{}) {
            // A fade of 30 frames has 20 left after 10, so it plays at two thirds of its volume.
            const auto share = left * 1.0F / (channel.end - *channel.fadeStart);
            speaker_->setVolume(number, channel.playback.volume * share);
        } else if (channel.fadeStart) {
            stopChannel(number);
        } else if (left <= Frames{}) {
            // The speaker is left to finish by itself: it may be a moment behind.
            const Playback finished = std::exchange(channel, {}).playback;
            if (finished.owner && finished.onComplete) finished.onComplete();
        }
    }
}

}  // namespace gullywump
