/*
 * Works out how long a sound file plays from its content: a WAV by its size and format, an MP3 by
 * summing its frames. Only the exact extension ".mp3" picks the second way; any other file is read
 * as WAV.
 */
#include "engine/audio/sound.h"

#include <array>

#include "engine/host/sdl.h"

namespace gullywump {
namespace {

Milliseconds measureWav(const Path& file) {
    SDL_AudioSpec format{};
    Uint8* samples = nullptr;
    Uint32 bytes = 0;
    if (SDL_LoadWAV(file.c_str(), &format, &samples, &bytes) == nullptr) {
        throw AssetError(file, SDL_GetError());
    }
    SDL_FreeWAV(samples);
    // Two channels of 16 bits at 44100 Hz make 176400 bytes a second, so 88200 bytes last 500 ms.
    const long bytesPerSecond =
        format.freq * format.channels * SDL_AUDIO_BITSIZE(format.format) / 8;
    return Milliseconds(1000L * bytes / bytesPerSecond);
}

/// Adds up the MPEG-1 layer 3 frames, hopping from header to header.
Milliseconds measureMp3(const Path& file) {
    constexpr std::array<std::size_t, 16> kilobits{0,   32,  40,  48,  56,  64,  80,  96,
                                                   112, 128, 160, 192, 224, 256, 320, 0};
    constexpr std::array<std::size_t, 4> sampleRates{44100, 48000, 32000, 0};
    constexpr std::size_t samplesPerFrame = 1152;

    const std::string data = readFile(file).value_or("");
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(data[at]); };
    double seconds = 0;
    for (std::size_t at = 0; at + 4 <= data.size();) {
        const std::size_t bitRate = kilobits[byte(at + 2) >> 4] * 1000;
        const std::size_t sampleRate = sampleRates[(byte(at + 2) >> 2) & 3];
        // The masked bit only tells whether a checksum follows. Tags and other bytes that are no
        // header are passed one at a time.
        if (byte(at) != 0xFF || (byte(at + 1) & 0xFE) != 0xFA || bitRate == 0 || sampleRate == 0) {
            ++at;
            continue;
        }
        const std::size_t padding = (byte(at + 2) >> 1) & 1;
        // At 128 kilobits and 44100 Hz this is 144 * 128000 / 44100, cut to 417 bytes, or 418 with
        // padding.
        at += samplesPerFrame / 8 * bitRate / sampleRate + padding;
        seconds += static_cast<double>(samplesPerFrame) / static_cast<double>(sampleRate);
    }
    if (seconds == 0) throw AssetError(file, "not an MP3 file");
    return Milliseconds(static_cast<long>(seconds * 1000));
}

}  // namespace

Milliseconds measureSound(const Path& file) {
    if (!exists(file)) throw AssetError(file, "no such file");
    return file.extension() == ".mp3" ? measureMp3(file) : measureWav(file);
}

}  // namespace gullywump
