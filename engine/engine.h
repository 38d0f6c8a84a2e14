#pragma once

#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "engine/display/stage.h"
#include "engine/host/alerts.h"
#include "engine/host/host.h"

namespace gullywump {

/// One running game's machinery. It has no loop and draws nothing: a window, a test or a tool
/// drives it with frames and touches, and looks at the stage when it likes.
struct Engine {
    Engine(Host host, std::unique_ptr<Speaker> speaker, std::uint32_t seed);

    void runFrame();
    void touch(const Touch& touch);
    /// An address that is not configured opens nothing; one that cannot be opened is told of.
    void openUrl(const std::string& url);

    Host host;
    Random random;
    Clock clock;
    Audio audio;
    Stage stage;
    Alerts alerts;
};

}  // namespace gullywump
