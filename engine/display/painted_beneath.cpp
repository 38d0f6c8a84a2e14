/*
 * Keeps pixels that lie beneath a frame's changes, so that they can be copied back instead of
 * painted again. It holds one layer the size of the canvas and copies of single parts, each with a
 * depth: how many commands, from the first, its pixels already hold. A depth of 0 means that
 * nothing is kept. `keepOnly` must see a frame's parts before `keep` is called for them, because
 * it notes which parts the frame before had.
 */
#include "engine/display/painted_beneath.h"

#include <algorithm>

#include "engine/display/painter.h"

namespace gullywump {
namespace {

/// Past this many pixels, a part's room is given back when it is forgotten, so that what is kept
/// for parts that do not come again stays small.
constexpr std::size_t mostPixelsSpare = 256 * 1024;

bool isAmong(std::span<const SDL_Rect> parts, const SDL_Rect& part) {
    return std::ranges::any_of(parts,
                               [&](const SDL_Rect& each) { return SDL_RectEquals(&each, &part); });
}

void release(std::vector<std::uint32_t>& pixels) {
    // Swapping with an empty vector gives the memory back, which clearing would not.
    if (pixels.capacity() > mostPixelsSpare) std::vector<std::uint32_t>().swap(pixels);
}

/// A layer costs about a whole frame to paint: it waits for a few frames whose changes all lie
/// above it, and for longer after one that served fewer frames than this.
constexpr int fewestFramesWaited = 4;
constexpr int mostFramesWaited = 256;
constexpr int framesWorthALayer = 30;

}  // namespace

PaintedBeneath::PaintedBeneath() : patience_(fewestFramesWaited) {}

// Gives the depth of a layer to paint now, or 0 for none. A layer deeper than `unchanged` holds a
// command that has changed since, so it is dropped first.
std::size_t PaintedBeneath::layerToPaint(std::size_t unchanged) {
    if (layerDepth_ > unchanged) forgetLayer();
    if (layerDepth_ > 0) {
        ++framesServed_;
        return 0;
    }
    if (unchanged == 0) {
        steadyFrames_ = 0;
        return 0;
    }
    // The least depth of the run, so that the layer suits each of its frames: 40, 35, 50 and 50
    // give 35 on the fourth, at a patience of 4.
    steadyDepth_ = steadyFrames_ == 0 ? unchanged : std::min(steadyDepth_, unchanged);
    if (++steadyFrames_ < patience_) return 0;
    steadyFrames_ = 0;
    return steadyDepth_;
}

// Records the depth at once, so the caller must then paint that many commands into the surface. If
// none can be made, the result is null and the depth stays 0.
SDL_Surface* PaintedBeneath::layerFor(const SDL_Surface& canvas, std::size_t depth) {
    if (layer_ == nullptr || layer_->w != canvas.w || layer_->h != canvas.h ||
        layer_->format->format != canvas.format->format) {
        layer_.reset(
            SDL_CreateRGBSurfaceWithFormat(0, canvas.w, canvas.h, 32, canvas.format->format));
    }
    layerDepth_ = layer_ ? depth : 0;
    framesServed_ = 0;
    return layer_.get();
}

void PaintedBeneath::restoreLayer(Painter& painter) const { painter.copyFrom(*layer_); }

void PaintedBeneath::forgetLayer() {
    if (layerDepth_ > 0) {
        // Layers that serve too briefly raise the wait from 4 to 8, 16 and so on up to 256; one
        // that served 30 frames brings it back to 4.
        patience_ = framesServed_ < framesWorthALayer ? std::min(2 * patience_, mostFramesWaited)
                                                      : fewestFramesWaited;
    }
    layerDepth_ = 0;
    steadyFrames_ = 0;
}

void PaintedBeneath::keepOnly(std::span<const SDL_Rect> parts) {
    // The parts of the last call become the ones `keep` looks among, so a second call within a
    // frame would lose them.
    std::swap(parts_, lastParts_);
    parts_.assign(parts.begin(), parts.end());
    for (Kept& each : kept_) {
        if (!isAmong(parts, each.part) && each.depth > 0) {
            each.depth = 0;
            release(each.pixels);
        }
    }
}

void PaintedBeneath::forgetAll() {
    keepOnly({});
    // `keepOnly` has just moved the latest parts here, so this has to follow it.
    lastParts_.clear();
    forgetLayer();
}

const PaintedBeneath::Kept* PaintedBeneath::find(const SDL_Rect& part) const {
    const auto found = std::ranges::find_if(kept_, [&](const Kept& each) {
        return each.depth > 0 && SDL_RectEquals(&each.part, &part);
    });
    return found != kept_.end() ? &*found : nullptr;
}

std::size_t PaintedBeneath::depthOf(const SDL_Rect& part) const {
    const Kept* kept = find(part);
    return kept != nullptr ? kept->depth : 0;
}

bool PaintedBeneath::restore(const SDL_Rect& part, Painter& painter) const {
    const Kept* kept = find(part);
    return kept != nullptr && painter.copyIn(kept->pixels);
}

void PaintedBeneath::keep(const SDL_Rect& part, std::size_t depth, const Painter& painter) {
    // Comes before the check below, so old pixels go even where no new ones are kept, and a part
    // has one entry at most.
    forget(part);
    // Only a part that the last frame had too is worth the copy; one seen for the first time may
    // not come again.
    if (depth == 0 || !isAmong(lastParts_, part)) return;
    // An entry of depth 0 is free, and its buffer may still have room to use again.
    auto room = std::ranges::find_if(kept_, [](const Kept& each) { return each.depth == 0; });
    if (room == kept_.end()) room = kept_.emplace(kept_.end());
    room->part = part;
    room->depth = depth;
    painter.copyOut(room->pixels);
}

void PaintedBeneath::forget(const SDL_Rect& part) {
    for (Kept& each : kept_) {
        if (each.depth > 0 && SDL_RectEquals(&each.part, &part)) {
            each.depth = 0;
            release(each.pixels);
        }
    }
}

}  // namespace gullywump
