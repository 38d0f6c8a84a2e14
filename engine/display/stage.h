#pragma once

#include <memory>
#include <vector>

#include "engine/display/fonts.h"
#include "engine/display/node.h"
#include "engine/display/pictures.h"
#include "engine/input/finger.h"

namespace gullywump {

/// The logical screen. It is scaled to fit the window, and centred in it.
constexpr Box screenArea{0, 0, 480, 320};

/// How far past the screen's edges a window of another shape shows what is drawn there.
constexpr Box drawnArea = screenArea.grownBy(20);

/// The root of the display tree, and what all nodes share.
class Stage : public Group {
public:
    Stage(Clock& clock, const Path& pictureFolder);

    Pictures pictures;
    Fonts fonts;
    Finger finger{*this};

    /// Everything that the game shows goes in here; the engine's alerts lie above it.
    Group& content = newGroup(*this);

    void discard(std::unique_ptr<Node> node) { discarded_.push_back(std::move(node)); }

    /// Only between events: no handler may be running.
    void freeDiscarded() { discarded_.clear(); }

private:
    std::vector<std::unique_ptr<Node>> discarded_;
};

inline Stage::Stage(Clock& clock, const Path& pictureFolder)
    : Group(*this, clock), pictures(pictureFolder) {}

}  // namespace gullywump
