#pragma once

#include <string>

#include "engine/clock/time.h"
#include "engine/core/files.h"

namespace gullywump {

struct Sound {
    std::string name;
    Path file;
    Milliseconds length;
    bool isStream = false;  ///< Decoded as it plays. Only one stream plays at a time.
};

/// How long a WAV or MP3 file plays, found without a sound device. Throws AssetError.
Milliseconds measureSound(const Path& file);

}  // namespace gullywump
