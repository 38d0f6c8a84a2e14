#pragma once

#include "engine/display/shapes.h"
#include "play/hero/tentacle.h"

namespace gullywump {

/// Thin lines from each segment to the next, so that a stretched tentacle still looks whole. Each
/// tentacle's lines are drawn as one ribbon.
class TentacleStrings final : public GameObject {
public:
    TentacleStrings(GameScreen& screen, const Hero& hero);

    void follow(const Hero& hero);

    /// How many strings are drawn.
    std::size_t shown() const;

private:
    class Strands;

    struct Tentacle {
        std::vector<Handle<TentacleSegment>> uppers;  ///< The segment above each string.
        Strands& strands;
    };

    std::vector<Tentacle> tentacles_;
};

}  // namespace gullywump
