#pragma once

#include "engine/engine.h"

namespace gullywump {

class Renderer;

struct WindowOptions {
    std::string title;
    Path icon;
    bool isFullscreen = false;
};

/// The size of a window as it first opens on a display whose free area (the screen less its
/// panels) is `usable`: 960 × 640, or smaller and of the same shape where that would not fit on
/// it with the window's frame.
Size firstWindowSize(Size usable);

/// The player's way to an engine: runs its frames in real time, draws them at the display's own
/// rate, and makes a finger of the touch screen or the left mouse button.
class Window {
public:
    /// Throws if there is no display.
    explicit Window(const WindowOptions& options);
    ~Window();

    /// Returns when the player closes the window, and may be called again after.
    void run(Engine& engine);

    /// Shows the stage `blend` of the way from its last frame but one to its last, unless the
    /// window shows just that already. Says whether it drew.
    bool draw(const Stage& stage, float blend);

    Renderer& renderer();

    /// The new frames shown so far, for measuring the pace.
    long framesShown() const;

private:
    class Desktop;
    std::unique_ptr<Desktop> desktop_;
};

}  // namespace gullywump
