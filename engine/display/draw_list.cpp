/*
 * Records a frame as commands in painting order, with the corners and indices of its shapes in two
 * shared arrays. A list is emptied by begin or carryOn, filled by picture and shape, then sent to
 * an SDL renderer or painted in software, going on from the first command not yet sent. To repaint
 * less, findChanges compares it with the last frame's list and notes where they differ;
 * paintWithin then paints just those parts, over pixels kept from before where it can. It reads
 * the places and changes that findChanges stores, so that must run first, with no command added
 * between.
 */
#include "engine/display/draw_list.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/display/changed_area.h"
#include "engine/display/painted_beneath.h"
#include "engine/display/painter.h"

// These two stand outside the namespace, beside SDL's types, where argument-dependent lookup finds
// them for the defaulted comparison of commands.
bool operator==(const SDL_FRect& a, const SDL_FRect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

bool operator==(const SDL_Rect& a, const SDL_Rect& b) { return SDL_RectEquals(&a, &b); }

namespace gullywump {
namespace {

template <class T>
bool sameBytes(const std::vector<T>& a, const std::vector<T>& b) {
    // An empty vector may have a null pointer, which memcmp must not be given. Comparing bytes
    // tells 0.0 from -0.0, which at worst counts equal shapes as changed.
    return a.size() == b.size() &&
           (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

/// How far ahead in each list a lost match is looked for, past entries that came or went.
constexpr std::size_t lookAhead = 16;

constexpr double far = farthestPainted;

/// The pixels that may be painted within [left, right) × [top, bottom), with a pixel to spare for
/// rounding; none for a place that is no number, which paints nothing.
SDL_Rect pixelsWithin(double left, double top, double right, double bottom) {
    // Asked as a negated test because comparisons with NaN are false, so a NaN edge ends here,
    // before the casts to int.
    if (!(left <= right && top <= bottom)) return {};
    const auto edge = [](double at) { return static_cast<int>(std::clamp(at, -far, far)); };
    // Clamped before the cast, as a double beyond int's range has no defined result. From 10.2 to
    // 20.5 across, x is 10 - 1 = 9 and the right edge 21 + 1 = 22, so the width is 13.
    const int x = edge(std::floor(left) - 1);
    const int y = edge(std::floor(top) - 1);
    return {x, y, edge(std::ceil(right) + 1) - x, edge(std::ceil(bottom) + 1) - y};
}

}  // namespace

bool DrawList::Command::operator==(const Command& other) const = default;

void DrawList::begin(Colour backdrop, const SDL_Rect* clip) {
    carryOn();
    backdrop_ = backdrop;
    isClipped_ = clip != nullptr;
    clip_ = isClipped_ ? *clip : SDL_Rect{};
    // Must follow carryOn, which marks the list as cleared. From here the backdrop is owed, and
    // goes down before the first command.
    isCleared_ = false;
}

// Starts a list that adds to what the target already shows: it takes over that list's clip and
// owes no backdrop, so nothing beneath is wiped.
void DrawList::carryOn(const DrawList& shown) {
    carryOn();
    isClipped_ = shown.isClipped_;
    clip_ = shown.clip_;
}

void DrawList::carryOn() {
    commands_.clear();
    vertices_.clear();
    indices_.clear();
    places_.clear();
    submitted_ = 0;
    isCleared_ = true;
}

// Without `shows` the recorded place is empty and meets no part, so paintWithin passes the picture
// over and a change to it adds no pixels to the area.
void DrawList::picture(Texture texture, const SDL_FRect& place, float degrees, Colour tint,
                       bool isSharp, const std::optional<Box>& shows) {
    commands_.push_back(
        {.texture = texture,
         .place = place,
         .degrees = degrees,
         .tint = tint,
         .isSharp = isSharp,
         .shows = shows ? pixelsWithin(shows->left, shows->top, shows->right, shows->bottom)
                        : SDL_Rect{}});
}

// Makes room at the end of both arrays for the caller to fill. The spans point into the vectors,
// so they must be filled before another shape is added, which may move them. Indices count from
// the start of the whole list: after one shape of four corners, the next has first 4, and its
// triangles name corners 4, 5, 6 and on.
DrawList::Shape DrawList::shape(std::size_t corners, std::size_t triangleCorners) {
    const std::size_t firstCorner = vertices_.size();
    const std::size_t firstIndex = indices_.size();
    vertices_.resize(firstCorner + corners);
    indices_.resize(firstIndex + triangleCorners);

    commands_.push_back({.firstCorner = static_cast<int>(firstCorner),
                         .cornerCount = static_cast<int>(corners),
                         .firstIndex = static_cast<int>(firstIndex),
                         .indexCount = static_cast<int>(triangleCorners)});
    return {{vertices_.begin() + static_cast<long>(firstCorner), corners},
            {indices_.begin() + static_cast<long>(firstIndex), triangleCorners},
            static_cast<int>(firstCorner)};
}

// Cuts the ends off the arrays and the last command, so it fits only the shape added last, with no
// picture since and before it is sent.
void DrawList::withdraw(const Shape& shape) {
    vertices_.resize(static_cast<std::size_t>(shape.first));
    indices_.resize(indices_.size() - shape.triangles.size());
    commands_.pop_back();
}

bool DrawList::operator==(const DrawList& other) const {
    return backdrop_ == other.backdrop_ && isClipped_ == other.isClipped_ &&
           (!isClipped_ || (clip_.x == other.clip_.x && clip_.y == other.clip_.y &&
                            clip_.w == other.clip_.w && clip_.h == other.clip_.h)) &&
           commands_ == other.commands_ && sameBytes(vertices_, other.vertices_) &&
           sameBytes(indices_, other.indices_);
}

// Clears at most once after begin, then draws from where the last call stopped, so a list can be
// sent in stages as it grows.
void DrawList::sendNew(auto clear, auto draw) {
    if (!isCleared_) {
        clear();
        isCleared_ = true;
    }
    for (; submitted_ < commands_.size(); ++submitted_) draw(commands_[submitted_]);
}

void DrawList::submit(SDL_Renderer& target) {
    const auto clear = [&] {
        SDL_RenderSetClipRect(&target, nullptr);
        SDL_SetRenderDrawColor(&target, backdrop_.red, backdrop_.green, backdrop_.blue, 255);
        SDL_RenderClear(&target);
        // Set along with the clear and left on the renderer for later calls. A list that carries
        // on skips this, and so relies on the clip of the list before it still being set.
        SDL_RenderSetClipRect(&target, isClipped_ ? &clip_ : nullptr);
    };
    const std::size_t from = submitted_;
    sendNew(clear, [&](const Command& command) {
        SDL_Texture* texture = command.texture.texture;
        if (command.isShape()) {
            // Drawn in one call with the shapes that follow it, whose triangles follow its own.
            const auto at = static_cast<std::size_t>(&command - commands_.data());
            // With shapes at 3, 4 and 5 and sending from 3, the call at 3 draws all three and the
            // others return. Sending from 4, the shape at 3 went in an earlier call, so 4 must
            // start a run of its own.
            if (at > from && commands_[at - 1].isShape()) return;
            int indexCount = 0;
            for (std::size_t i = at; i < commands_.size() && commands_[i].isShape(); ++i)
                indexCount += commands_[i].indexCount;
            SDL_RenderGeometry(&target, nullptr, vertices_.data(),
                               static_cast<int>(vertices_.size()),
                               indices_.data() + command.firstIndex, indexCount);
            return;
        }
        // Every texture keeps its smooth filter, which texel for pixel is as sharp. Changing it
        // within a frame leaves SDL's GL renderer sure that another texture is bound, and it
        // then draws pictures with others' pixels.
        SDL_SetTextureColorMod(texture, command.tint.red, command.tint.green, command.tint.blue);
        // The tint stays on the texture, which other commands may share, so it is set anew for
        // each picture, even a white one.
        SDL_SetTextureAlphaMod(texture, command.tint.alpha);
        SDL_RenderCopyExF(&target, texture, nullptr, &command.place, command.degrees, nullptr,
                          SDL_FLIP_NONE);
    });
}

void DrawList::paint(Painter& target, const Command& command) const {
    if (command.isShape()) {
        target.triangles(vertices_, {indices_.data() + command.firstIndex,
                                     static_cast<std::size_t>(command.indexCount)});
    } else {
        target.picture(*command.texture.pixels, command.texture.blends, command.place,
                       command.degrees, command.tint, command.isSharp, command.texture.opaque);
    }
}

// Being const, it leaves the commands unsent, and painting again gives the same ones; markSent
// moves past them.
void DrawList::paintUnsent(Painter& target) const {
    if (!isCleared_) {
        // All the canvas, as a graphics card clears it.
        target.clip(nullptr);
        target.fill(backdrop_);
    }
    target.clip(isClipped_ ? &clip_ : nullptr);
    for (std::size_t i = submitted_; i < commands_.size(); ++i) paint(target, commands_[i]);
}

// Paints the first `count` commands over the backdrop, sent or not. `count` must not exceed the
// number of commands, as nothing here checks it.
void DrawList::paintBeneath(Painter& target, std::size_t count) const {
    target.clip(isClipped_ ? &clip_ : nullptr);
    target.fill(backdrop_);
    for (std::size_t i = 0; i < count; ++i) paint(target, commands_[i]);
}

// Commands before the earliest change were matched one for one from the start of the last list;
// with no change, that is all of them.
std::size_t DrawList::entriesUnchanged() const {
    std::size_t first = commands_.size();
    for (const Change& change : changes_) first = std::min(first, change.at);
    return first;
}

// Say commands 0, 2, 5 and 7 touch a part, 5 is its first change, and the layer holds one command.
// With nothing kept, the layer goes down, 2 is painted, the pixels are kept at depth 2, then 5 and
// 7 are painted. If the next frame again changes only 5, depth 2 is restored and just 5 and 7 are
// painted.
void DrawList::paintWithin(Painter& target, const ChangedArea& area,
                           PaintedBeneath* beneath) const {
    // Beneath every change, the layer holds what the part shows.
    const std::size_t layered = beneath != nullptr ? beneath->layerDepth() : 0;
    for (const SDL_Rect& part : area.parts()) {
        // The parts lie within the clip.
        if (!target.clip(&part)) continue;
        const auto touches = [&](std::size_t i) { return SDL_HasIntersection(&places_[i], &part); };
        const auto [unchanged, inLayer, kept] = restoreBeneath(target, part, beneath, layered);
        std::size_t depth = 0;  // Of the part's commands, those painted or kept.
        // Kept only if deeper than what is kept already, or the layer. The counts are copied in,
        // as clang before 16 cannot capture structured bindings.
        const auto keepDeeper = [&, unchanged = unchanged, inLayer = inLayer, kept = kept] {
            if (beneath != nullptr && depth == unchanged && unchanged > std::max(kept, inLayer))
                beneath->keep(part, unchanged, target);
        };
        for (std::size_t i = 0; i < commands_.size(); ++i) {
            if (!touches(i)) continue;
            // Before the command is painted, as what is kept must hold the unchanged commands and
            // nothing above them.
            keepDeeper();
            if (++depth > kept && (kept > 0 || i >= layered)) paint(target, commands_[i]);
        }
        // Where the change is an entry gone from the top, all of the part's commands are
        // unchanged, and that depth is reached only after the last of them.
        keepDeeper();
    }
}

// Lays the ground for a part: its own kept pixels if they still hold, else the layer, else the
// backdrop. The counts returned tell paintWithin which commands that ground already includes.
DrawList::PartBeneath DrawList::restoreBeneath(Painter& target, const SDL_Rect& part,
                                               PaintedBeneath* beneath, std::size_t layered) const {
    PartBeneath counts;
    if (beneath != nullptr) {
        // The part's commands before its first change are the last frame's, and so are the
        // pixels that they paint within it.
        const std::size_t firstChange = firstChangeWithin(part);
        for (std::size_t i = 0; i < firstChange; ++i) {
            if (!SDL_HasIntersection(&places_[i], &part)) continue;
            ++counts.unchanged;
            if (i < layered) ++counts.inLayer;
        }
        counts.kept = beneath->depthOf(part);
        // Kept pixels deeper than the unchanged commands include one that has since changed: kept
        // at 3 with 2 unchanged, they are out of date and are forgotten.
        if (counts.kept > counts.unchanged ||
            (counts.kept > 0 && !beneath->restore(part, target))) {
            beneath->forget(part);
            counts.kept = 0;
        }
    }
    // A layer depth above 0 comes only from a `beneath` that is not null, so the pointer needs no
    // test here.
    if (counts.kept == 0 && layered > 0) {
        beneath->restoreLayer(target);
    } else if (counts.kept == 0) {
        target.fill(backdrop_);
    }
    return counts;
}

// Changes elsewhere do not count: with one at 3 that misses the part and one at 8 that meets it,
// the answer is 8, where entriesUnchanged would say 3.
std::size_t DrawList::firstChangeWithin(const SDL_Rect& part) const {
    std::size_t first = commands_.size();
    for (const Change& change : changes_) {
        if (SDL_HasIntersection(&change.place, &part)) first = std::min(first, change.at);
    }
    return first;
}

SDL_Rect DrawList::placeOf(const Command& command) const {
    if (command.isShape()) {
        // The least and greatest of an empty range are undefined. Otherwise the corners' extremes
        // are enough, since triangles never reach beyond their corners.
        if (command.cornerCount == 0) return {};
        const auto corners =
            std::span(vertices_).subspan(static_cast<std::size_t>(command.firstCorner),
                                         static_cast<std::size_t>(command.cornerCount));
        const auto [left, right] = std::ranges::minmax(
            corners, {}, [](const SDL_Vertex& corner) { return corner.position.x; });
        const auto [top, bottom] = std::ranges::minmax(
            corners, {}, [](const SDL_Vertex& corner) { return corner.position.y; });
        return pixelsWithin(left.position.x, top.position.y, right.position.x, bottom.position.y);
    }
    return command.shows;
}

bool DrawList::isAlike(const Command& mine, const DrawList& other, const Command& theirs) const {
    if (!mine.isShape() || !theirs.isShape()) return mine == theirs;  // A picture has no corners.
    if (mine.cornerCount != theirs.cornerCount || mine.indexCount != theirs.indexCount) {
        return false;
    }
    const auto cornersOf = [](const DrawList& list, const Command& shape) {
        return list.vertices_.data() + shape.firstCorner;
    };
    if (std::memcmp(cornersOf(*this, mine), cornersOf(other, theirs),
                    static_cast<std::size_t>(mine.cornerCount) * sizeof(SDL_Vertex)) != 0) {
        return false;
    }
    // The same shape may start at another corner in each list. With mine from 4 and theirs from 8,
    // the shift is 4, and my index 5 matches their 9.
    const int shift = theirs.firstCorner - mine.firstCorner;
    return std::equal(indices_.begin() + mine.firstIndex,
                      indices_.begin() + mine.firstIndex + mine.indexCount,
                      other.indices_.begin() + theirs.firstIndex,
                      [&](int my, int their) { return my + shift == their; });
}

// A list that findChanges has run on still has its places; otherwise the counts differ, and the
// place is worked out from the command.
SDL_Rect DrawList::placeAt(std::size_t i) const {
    return places_.size() == commands_.size() ? places_[i] : placeOf(commands_[i]);
}

// `at` is an index in this list, even for an entry of the last one: there it is the command that
// now follows where the entry was, the first that may be painted over different pixels.
void DrawList::noteChange(const SDL_Rect& place, std::size_t at, ChangedArea& area) {
    changes_.push_back({place, at});
    area.add(place);
}

// Says how many entries to pass in the last list and in this one. From A B C to A X B C, the lists
// part at B and X; one step on in this list finds B, so the answer is {0, 1}: X came. The nearest
// match wins, and at equal distance an entry gone is preferred to one that came.
DrawList::Unmatched DrawList::unmatchedFrom(const DrawList& last, std::size_t theirs,
                                            std::size_t mine) const {
    const auto isAlikeAt = [&](std::size_t my, std::size_t their) {
        return isAlike(commands_[my], last, last.commands_[their]);
    };
    for (std::size_t k = 1; k <= lookAhead; ++k) {
        if (theirs + k < last.commands_.size() && isAlikeAt(mine, theirs + k)) return {k, 0};
        if (mine + k < commands_.size() && isAlikeAt(mine + k, theirs)) return {0, k};
    }
    return {1, 1};  // Changed, or moved.
}

void DrawList::findChanges(const DrawList& last, ChangedArea& area) {
    if (!(backdrop_ == last.backdrop_) || isClipped_ != last.isClipped_ ||
        (isClipped_ && !SDL_RectEquals(&clip_, &last.clip_))) {
        return area.coverAll();
    }
    places_.clear();
    for (const Command& command : commands_) places_.push_back(placeOf(command));
    changes_.clear();

    // Each entry matched with the next alike in the other list, so that what is painted in the
    // same order over the same pixels stays as it was; the places of those unmatched change.
    const std::size_t theirCount = last.commands_.size();
    std::size_t i = 0;
    std::size_t j = 0;
    // Once the area is whole, further changes could add nothing to it, so the comparison stops.
    while (i < theirCount && j < commands_.size() && !area.isWhole()) {
        if (isAlike(commands_[j], last, last.commands_[i])) {
            ++i;
            ++j;
            continue;
        }
        const auto [went, came] = unmatchedFrom(last, i, j);
        for (const std::size_t end = i + went; i < end; ++i) noteChange(last.placeAt(i), j, area);
        for (const std::size_t end = j + came; j < end; ++j) noteChange(places_[j], j, area);
    }
    // One list has ended: what remains of the other went from the end, or came there.
    for (; i < theirCount && !area.isWhole(); ++i) noteChange(last.placeAt(i), j, area);
    for (; j < commands_.size() && !area.isWhole(); ++j) noteChange(places_[j], j, area);
    // Last, as a cover counts only if it lies above all the changes in a part, so they must all be
    // known.
    if (!area.isWhole()) leaveOutHidden(area);
}

// Gives pixels that the command surely hides, or nothing when in doubt. It errs small where
// pixelsWithin errs large, as a pixel wrongly taken as hidden would not be repainted.
std::optional<SDL_Rect> DrawList::coverOf(const Command& command) const {
    // Two triangles fanned from the first of four corners, in order round a rectangle.
    if (!command.isShape() || command.cornerCount != 4 || command.indexCount != 6) return {};
    const SDL_Vertex* corners = vertices_.data() + command.firstCorner;
    for (std::size_t i = 0; i < 6; ++i) {
        if (indices_[command.firstIndex + i] != command.firstCorner + fannedCorner(i)) return {};
    }
    const SDL_Color colour = corners[0].color;
    for (int i = 0; i < 4; ++i) {
        const SDL_Color& each = corners[i].color;
        if (each.r != colour.r || each.g != colour.g || each.b != colour.b || each.a != 255)
            return {};
        // Each side runs straight across or down.
        const SDL_FPoint& from = corners[i].position;
        const SDL_FPoint& to = corners[(i + 1) % 4].position;
        // Just one of x and y must stay the same along a side. If neither does, it slants; if both
        // do, it has no length.
        if ((from.x == to.x) == (from.y == to.y)) return {};
    }
    const SDL_FPoint& one = corners[0].position;
    const SDL_FPoint& other = corners[2].position;
    const double left = std::min(one.x, other.x);
    const double right = std::max(one.x, other.x);
    const double top = std::min(one.y, other.y);
    const double bottom = std::max(one.y, other.y);
    // Negated, so that NaN is turned away too, and the casts below stay within range.
    if (!(right - left < far && bottom - top < far && std::abs(left) < far && std::abs(top) < far))
        return {};
    // The pixels whose centres lie within it, less one all round.
    const int x = static_cast<int>(std::ceil(left - 0.5)) + 1;
    const int y = static_cast<int>(std::ceil(top - 0.5)) + 1;
    // From 10 to 20, the centres inside are those of pixels 10 to 19. x is 11 and w is 20 - 1 - 11
    // = 8, which claims pixels 11 to 18.
    const int w = static_cast<int>(std::ceil(right - 0.5)) - 1 - x;
    const int h = static_cast<int>(std::ceil(bottom - 0.5)) - 1 - y;
    if (w <= 0 || h <= 0) return {};
    return SDL_Rect{x, y, w, h};
}

void DrawList::leaveOutHidden(ChangedArea& area) const {
    // From the last part down, as leaveOut may erase the part at hand, which moves only those
    // after it, already done.
    for (std::size_t part = area.parts().size(); part-- > 0;) {
        // Beneath a cover that nothing changed lies over, the frames are the same.
        std::size_t aboveChanges = 0;
        for (const Change& change : changes_) {
            if (SDL_HasIntersection(&change.place, &area.parts()[part]))
                aboveChanges = std::max(aboveChanges, change.at + 1);
        }
        // From the topmost command down to just above the highest change: with that at 5, covers
        // from 6 up count. Each cover may trim what the one before left.
        for (std::size_t i = commands_.size(); i-- > aboveChanges;) {
            const auto cover = coverOf(commands_[i]);
            // The part is gone and its index now names another or none, so the loop must not go
            // on.
            if (cover && !area.leaveOut(part, *cover)) break;  // Wholly hidden.
        }
    }
}

// For use once the commands have been painted without submit, so that they are not sent again and
// the backdrop is no longer owed.
void DrawList::markSent() {
    submitted_ = commands_.size();
    isCleared_ = true;
}

}  // namespace gullywump
