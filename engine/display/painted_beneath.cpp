#include "engine/display/painted_beneath.h"

#include <algorithm>

#include "engine/display/painter.h"

namespace gullywump {
namespace {

/// Past this many pixels, a part's room is given back when it is forgotten, so that what is kept
/// for parts that do not come again stays small.
constexpr std::size_t mostPixelsSpare = 256 * 1024;

void release(std::vector<std::uint32_t>& pixels) {
    if (pixels.capacity() > mostPixelsSpare) std::vector<std::uint32_t>().swap(pixels);
}

}  // namespace

void PaintedBeneath::keepOnly(std::span<const SDL_Rect> parts) {
    for (Kept& each : kept_) {
        const bool isRepainted = std::ranges::any_of(
            parts, [&](const SDL_Rect& part) { return SDL_RectEquals(&part, &each.part); });
        if (!isRepainted && each.depth > 0) {
            each.depth = 0;
            release(each.pixels);
        }
    }
}

void PaintedBeneath::forgetAll() { keepOnly({}); }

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
    forget(part);
    if (depth == 0) return;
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
