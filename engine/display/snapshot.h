#pragma once

#include "engine/display/renderer.h"

namespace gullywump {

/// A picture in memory to draw into: the game's face where there is no window.
class Snapshot {
public:
    /// By SDL's software renderer, or `isPainted` as a window is where the CPU paints, in `bands`
    /// bands of rows at once.
    Snapshot(int width, int height, bool isPainted = false, int bands = 1);
    ~Snapshot();

    Renderer& renderer();
    Colour pixel(int x, int y);

    /// Writes a PNG file, or throws.
    void save(const Path& file);

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace gullywump
