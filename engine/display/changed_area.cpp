#include "engine/display/changed_area.h"

namespace gullywump {
namespace {

/// Beyond this many rectangles, each costs the painter another pass over the frame's entries for
/// less than it saves.
constexpr std::size_t mostParts = 16;

/// Two overlapping rectangles are taken as the one around both while it adds no more than a
/// quarter of the pixels that they cover, so while they cover at least this many for each pixel
/// that it adds; beyond, the one is cut around the other.
constexpr long leastCoveredPerPixelAdded = 4;

long pixelsOf(const SDL_Rect& rect) { return static_cast<long>(rect.w) * rect.h; }

SDL_Rect joined(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect both{};
    SDL_UnionRect(&a, &b, &both);
    return both;
}

}  // namespace

void ChangedArea::reset(const SDL_Rect& bounds, long mostPixels) {
    bounds_ = bounds;
    mostPixels_ = mostPixels;
    isWhole_ = false;
    parts_.clear();
    pixels_ = 0;
}

void ChangedArea::coverAll() {
    isWhole_ = true;
    parts_.clear();
}

bool ChangedArea::leaveOut(std::size_t index, const SDL_Rect& hidden) {
    SDL_Rect& part = parts_[index];
    const int right = part.x + part.w;
    const int bottom = part.y + part.h;
    const bool spansAcross = hidden.x <= part.x && hidden.x + hidden.w >= right;
    const bool spansDown = hidden.y <= part.y && hidden.y + hidden.h >= bottom;
    SDL_Rect rest = part;
    if (spansAcross && spansDown) {
        rest = {};
    } else if (spansAcross && hidden.y <= part.y && hidden.y + hidden.h > part.y) {
        rest.y = hidden.y + hidden.h;
        rest.h = bottom - rest.y;
    } else if (spansAcross && hidden.y < bottom && hidden.y + hidden.h >= bottom) {
        rest.h = hidden.y - part.y;
    } else if (spansDown && hidden.x <= part.x && hidden.x + hidden.w > part.x) {
        rest.x = hidden.x + hidden.w;
        rest.w = right - rest.x;
    } else if (spansDown && hidden.x < right && hidden.x + hidden.w >= right) {
        rest.w = hidden.x - part.x;
    }
    pixels_ -= pixelsOf(part) - pixelsOf(rest);
    if (rest.w > 0 && rest.h > 0) {
        part = rest;
        return true;
    }
    parts_.erase(parts_.begin() + static_cast<long>(index));
    return false;
}

long ChangedArea::pixels() const { return isWhole_ ? pixelsOf(bounds_) : pixels_; }

void ChangedArea::add(const SDL_Rect& rect) {
    SDL_Rect within{};
    if (isWhole_ || !SDL_IntersectRect(&rect, &bounds_, &within)) return;
    join(within, Joining::mayCut);
    while (!isWhole_ && parts_.size() > mostParts) joinClosest();
}

void ChangedArea::join(SDL_Rect rect, Joining joining) {
    // A join can reach others that the parts did not, so it is taken in again until it overlaps
    // none, and the parts never share a pixel.
    for (std::size_t i = 0; i < parts_.size();) {
        SDL_Rect overlap{};
        if (!SDL_IntersectRect(&parts_[i], &rect, &overlap)) {
            ++i;
            continue;
        }
        const SDL_Rect both = joined(rect, parts_[i]);
        const long covered = pixelsOf(rect) + pixelsOf(parts_[i]) - pixelsOf(overlap);
        if (joining == Joining::mayCut &&
            (pixelsOf(both) - covered) * leastCoveredPerPixelAdded > covered) {
            // The pieces of it above, below, and beside the part.
            const int right = rect.x + rect.w;
            const int bottom = rect.y + rect.h;
            const int overlapRight = overlap.x + overlap.w;
            const int overlapBottom = overlap.y + overlap.h;
            const SDL_Rect pieces[] = {{rect.x, rect.y, rect.w, overlap.y - rect.y},
                                       {rect.x, overlapBottom, rect.w, bottom - overlapBottom},
                                       {rect.x, overlap.y, overlap.x - rect.x, overlap.h},
                                       {overlapRight, overlap.y, right - overlapRight, overlap.h}};
            for (const SDL_Rect& piece : pieces) {
                if (piece.w > 0 && piece.h > 0 && !isWhole_) join(piece, Joining::mayCut);
            }
            return;
        }
        rect = both;
        pixels_ -= pixelsOf(parts_[i]);
        parts_.erase(parts_.begin() + static_cast<long>(i));
        i = 0;
    }
    parts_.push_back(rect);
    pixels_ += pixelsOf(rect);
    if (pixels_ > mostPixels_) coverAll();
}

void ChangedArea::joinClosest() {
    std::size_t first = 0;
    std::size_t second = 1;
    long fewest = -1;
    for (std::size_t i = 0; i < parts_.size(); ++i) {
        for (std::size_t j = i + 1; j < parts_.size(); ++j) {
            const long added =
                pixelsOf(joined(parts_[i], parts_[j])) - pixelsOf(parts_[i]) - pixelsOf(parts_[j]);
            if (fewest < 0 || added < fewest) {
                fewest = added;
                first = i;
                second = j;
            }
        }
    }
    const SDL_Rect both = joined(parts_[first], parts_[second]);
    pixels_ -= pixelsOf(parts_[first]) + pixelsOf(parts_[second]);
    parts_.erase(parts_.begin() + static_cast<long>(second));
    parts_.erase(parts_.begin() + static_cast<long>(first));
    join(both, Joining::whole);
}

}  // namespace gullywump
