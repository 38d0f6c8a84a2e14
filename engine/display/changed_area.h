#pragma once

#include <span>
#include <vector>

#include "engine/host/sdl.h"

namespace gullywump {

/// Where a frame differs from the one that the canvas shows: a few rectangles of pixels that do not
/// overlap, within the pixels that the frame can show, or all of them.
class ChangedArea {
public:
    /// Starts with no pixel changed, within `bounds`. Once the changes cover more than `mostPixels`
    /// of it, painting them one by one would save too little, and all of it is taken as changed.
    void reset(const SDL_Rect& bounds, long mostPixels);

    /// Takes in the pixels of `rect` that lie within the bounds.
    void add(const SDL_Rect& rect);
    /// Takes every pixel as changed.
    void coverAll();
    /// Leaves out of the part at `index` the pixels that `hidden` holds, where the rest of it is a
    /// rectangle: all of it, or a side of it. False once none of the part is left, and it is gone.
    bool leaveOut(std::size_t index, const SDL_Rect& hidden);

    /// Whether every pixel is taken as changed.
    bool isWhole() const { return isWhole_; }
    /// The rectangles changed, unless all is.
    std::span<const SDL_Rect> parts() const { return parts_; }
    /// How many pixels are taken as changed.
    long pixels() const;

private:
    /// How a rectangle is taken in with those it overlaps.
    enum class Joining {
        whole,   ///< Always as the rectangle around them all.
        mayCut,  ///< Only as its pixels that they do not hold, where the rectangle around them
                 ///< would take in many that none of them holds.
    };

    /// Takes in `rect`, which lies within the bounds, joining it with those it overlaps.
    void join(SDL_Rect rect, Joining joining);
    /// Joins the two rectangles whose join would add the fewest pixels.
    void joinClosest();

    SDL_Rect bounds_{};
    long mostPixels_ = 0;
    bool isWhole_ = true;
    std::vector<SDL_Rect> parts_;
    long pixels_ = 0;  // In the parts.
};

}  // namespace gullywump
