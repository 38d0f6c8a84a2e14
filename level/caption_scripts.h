#pragma once

#include "app/fields.h"
#include "play/play_scene.h"

namespace gullywump {

/// Something that the hero tells the player, written in the water beside him.
struct Caption {
    int frame;
    Vec2 offset;       ///< From wherever the hero is by then.
    std::string text;  ///< Lines are separated by "|".
    Milliseconds delay = 4000ms;
    float fontsize = 25;
};

/// A file of captions, which levels name by its stem as their `scriptModule`. It is read as
/// strictly as a level file. Throws DataError.
std::vector<Caption> readCaptionFile(const Path& file);

TimedScript newScript(const std::vector<Caption>& captions, PlayScene& scene);

}  // namespace gullywump
