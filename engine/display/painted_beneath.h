#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/host/sdl.h"

namespace gullywump {

class Painter;

/// What parts of the screen look like with only the entries beneath their first change painted,
/// kept while each part changes frame after frame in the same place: a picture that pulses over
/// a still scene then costs the painter only itself and what lies over it. And the whole screen
/// with only the entries beneath every change painted, kept while the changes stay above them:
/// a picture that moves over a still scene then costs the same.
class PaintedBeneath {
public:
    PaintedBeneath();

    /// Takes in that the next frame's first `unchanged` entries are the last frame's. Says how
    /// many of them the whole screen's layer should now be painted with, if it should.
    std::size_t layerToPaint(std::size_t unchanged);
    /// Where to paint that layer, the size and kind of `canvas`: it then holds `depth` entries.
    /// Null where there is no room for it.
    SDL_Surface* layerFor(const SDL_Surface& canvas, std::size_t depth);
    /// How many entries, from the first, the layer holds: 0 if none.
    std::size_t layerDepth() const { return layerDepth_; }
    /// Paints the layer back within the clip of `painter`.
    void restoreLayer(Painter& painter) const;

    /// Forgets the parts other than these, which the next frame repaints: a part that it leaves
    /// out may change beneath what it keeps. Only those that the last frame repainted too are
    /// then kept, as a part that moves each frame would never be painted back.
    void keepOnly(std::span<const SDL_Rect> parts);
    void forgetAll();

    /// How many of the entries that touch the part its kept pixels hold: 0 if none are kept.
    std::size_t depthOf(const SDL_Rect& part) const;
    /// Paints the part's kept pixels back, within the clip of `painter`, which must be the part
    /// as it was when they were kept. False if it cannot.
    [[nodiscard]] bool restore(const SDL_Rect& part, Painter& painter) const;
    /// Keeps what `painter` shows of the part, its first `depth` entries painted, if the part
    /// came again.
    void keep(const SDL_Rect& part, std::size_t depth, const Painter& painter);
    void forget(const SDL_Rect& part);

private:
    struct Kept {
        SDL_Rect part{};
        std::size_t depth = 0;  ///< None kept, at 0.
        std::vector<std::uint32_t> pixels;
    };

    const Kept* find(const SDL_Rect& part) const;

    void forgetLayer();

    /// A changed area has a few parts, and each keeps its pixels' room for when it comes again.
    std::vector<Kept> kept_;
    /// The parts repainted in this frame, and in the last.
    std::vector<SDL_Rect> parts_;
    std::vector<SDL_Rect> lastParts_;

    SdlPointer<SDL_Surface> layer_;
    std::size_t layerDepth_ = 0;
    /// The frames in a row whose changes have all lain above `steadyDepth_` entries.
    int steadyFrames_ = 0;
    std::size_t steadyDepth_ = 0;
    /// How many such frames a layer waits for, more after one that was soon lost.
    int patience_ = 0;
    int framesServed_ = 0;
};

}  // namespace gullywump
