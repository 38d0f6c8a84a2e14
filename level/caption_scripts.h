#pragma once

#include <map>

#include "play/play_scene.h"

namespace gullywump {

/// Something that the hero tells the player, written in the water beside him.
struct Caption {
    int frame;
    Vec2 offset;       ///< From wherever the hero is by then.
    const char* text;  ///< Lines are separated by "|".
    Milliseconds delay = 4000ms;
    float fontsize = 25;
};

/// By the names that level files know them by.
const std::map<std::string, std::vector<Caption>>& captionScripts();

TimedScript newScript(const std::string& scriptModule, PlayScene& scene);

}  // namespace gullywump
