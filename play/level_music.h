#pragma once

#include "app/app.h"

namespace gullywump {

/// A level's tune and its closing fanfare. Both keep quiet while the music option is off.
class LevelMusic {
public:
    explicit LevelMusic(App& app);

    void start();

    /// Fades the tune and plays the fanfare, then the closing line if `owner` is still there.
    void finish(Owner owner, const Sound* closingLine);

    void stop();

private:
    Audio& audio_;
    const Settings& settings_;
    const Sound& tune_ = audio_.loadStream("loopingmusic.mp3");
    const Sound& fanfare_ = audio_.loadSound("endmusic.mp3");
};

}  // namespace gullywump
