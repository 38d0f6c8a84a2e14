#pragma once

#include <memory>

#include "engine/audio/sound.h"

namespace gullywump {

/// Channels are numbered from 1 to this.
constexpr int channelCount = 32;

/// What makes the noise. It decides nothing: Audio does. This base is the silent one.
class Speaker {
public:
    virtual ~Speaker() = default;

    virtual void load(const Sound& /*sound*/) {}
    virtual void play(int /*channel*/, const Sound& /*sound*/, int /*loops*/, float /*volume*/) {}
    virtual void setVolume(int /*channel*/, float /*volume*/) {}
    virtual void stop(int /*channel*/) {}
    virtual void setPaused(bool /*isPaused*/) {}
};

/// The machine's sound device. Without one, says so on `console` and answers the silent speaker.
std::unique_ptr<Speaker> openSpeaker(std::ostream& console);

}  // namespace gullywump
