#pragma once

#include "engine/display/renderer.h"

namespace gullywump {

/// A picture in memory to draw into: the game's face where there is no window.
class Snapshot {
public:
    Snapshot(int width, int height);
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
