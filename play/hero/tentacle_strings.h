#pragma once

#include "engine/display/shapes.h"
#include "play/hero/tentacle.h"

namespace gullywump {

/// Thin lines from each segment to the next, so that a stretched tentacle still looks whole.
class TentacleStrings final : public GameObject {
public:
    TentacleStrings(GameScreen& screen, const Hero& hero);

    void follow(const Hero& hero);

private:
    struct String {
        Handle<TentacleSegment> upper;
        Line& line;
    };

    std::vector<std::vector<String>> tentacles_;
};

}  // namespace gullywump
