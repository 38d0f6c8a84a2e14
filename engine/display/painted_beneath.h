#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/host/sdl.h"

namespace gullywump {

class Painter;

/// What parts of the screen look like with only the entries beneath their first change painted,
/// kept while each part changes frame after frame in the same place: a picture that pulses over
/// a still scene then costs the painter only itself and what lies over it.
class PaintedBeneath {
public:
    /// Forgets the parts other than these, which the next frame repaints: a part that it leaves
    /// out may change beneath what it keeps.
    void keepOnly(std::span<const SDL_Rect> parts);
    void forgetAll();

    /// How many of the entries that touch the part its kept pixels hold: 0 if none are kept.
    std::size_t depthOf(const SDL_Rect& part) const;
    /// Paints the part's kept pixels back, within the clip of `painter`, which must be the part
    /// as it was when they were kept. False if it cannot.
    [[nodiscard]] bool restore(const SDL_Rect& part, Painter& painter) const;
    /// Keeps what `painter` shows of the part, its first `depth` entries painted.
    void keep(const SDL_Rect& part, std::size_t depth, const Painter& painter);
    void forget(const SDL_Rect& part);

private:
    struct Kept {
        SDL_Rect part{};
        std::size_t depth = 0;  ///< None kept, at 0.
        std::vector<std::uint32_t> pixels;
    };

    const Kept* find(const SDL_Rect& part) const;

    /// A changed area has a few parts, and each keeps its pixels' room for when it comes again.
    std::vector<Kept> kept_;
};

}  // namespace gullywump
