#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/display/colour.h"
#include "engine/display/opaque_hull.h"
#include "engine/host/sdl.h"

// Places alike to the bit, which SDL has no operator for. Beside SDL's own types, where a
// comparison of the draw list's entries, member by member, finds them.
bool operator==(const SDL_FRect& a, const SDL_FRect& b);
bool operator==(const SDL_Rect& a, const SDL_Rect& b);

namespace gullywump {

class ChangedArea;
class PaintedBeneath;
class Painter;

/// One frame's drawing, held back until it is whole, so that a frame that shows just what the last
/// one did need not be drawn at all. Its buffers are kept from frame to frame, so that a steady
/// frame allocates nothing.
class DrawList {
public:
    /// A picture on the graphics card, or its pixels for painting on the CPU, and a number that
    /// no other upload shares.
    struct Texture {
        SDL_Texture* texture = nullptr;
        const SDL_Surface* pixels = nullptr;
        bool blends = true;  ///< False for pixels that have no alpha.
        long serial = 0;
        /// Around the pixels that are not wholly transparent, if known.
        const OpaqueHull* opaque = nullptr;

        friend bool operator==(const Texture&, const Texture&) = default;
    };

    /// Starts a new frame over a plain colour, drawn within `clip` if it has one.
    void begin(Colour backdrop, const SDL_Rect* clip);

    /// Starts anew over what the target shows.
    void carryOn();
    /// The same, within the clip of `shown`, which the target last drew.
    void carryOn(const DrawList& shown);

    /// `isSharp` paints texel for pixel, for a picture that is neither turned nor scaled. `shows`
    /// bounds the pixels of it that are not wholly transparent, once placed; none where none are.
    void picture(Texture texture, const SDL_FRect& place, float degrees, Colour tint, bool isSharp,
                 const std::optional<Box>& shows);

    /// Room for a shape, which is drawn in one call with the shapes just before it. Its triangles
    /// name its own corners, from `first` on.
    struct Shape {
        std::span<SDL_Vertex> corners;
        std::span<int> triangles;
        int first;
    };
    Shape shape(std::size_t corners, std::size_t triangleCorners);
    /// A convex shape's triangles fan out from its first corner: the corner, counted from the
    /// shape's first, at each of their corners in turn. A rectangle so drawn in one opaque colour
    /// is known to hide what lies beneath it.
    static constexpr int fannedCorner(std::size_t triangleCorner) {
        const auto within = static_cast<int>(triangleCorner % 3);
        return within == 0 ? 0 : static_cast<int>(triangleCorner / 3) + within;
    }
    /// Takes back the shape made last, which would show nothing.
    void withdraw(const Shape& shape);

    bool operator==(const DrawList& other) const;

    /// Adds to `area` where this frame, painted whole, may differ from `last`: the places of the
    /// entries, pictures and shapes, that either has and the other has not, matched in order and
    /// by what they show, wherever in the list they lie.
    void findChanges(const DrawList& last, ChangedArea& area);

    /// Sends what has been drawn since the last call to `target`.
    void submit(SDL_Renderer& target);

    /// Paints what has been drawn since the last call to `markSent`, or to `submit`, and leaves it
    /// unsent: several painters, each keeping to rows of its own, may paint it at once.
    void paintUnsent(Painter& target) const;
    /// Paints the frame within the parts of `area`, over the last frame, which the canvas shows
    /// elsewhere: the pixels are those of `paintUnsent`. `findChanges` worked out `area`. Several
    /// painters may paint it at once, as with `paintUnsent`, but only one that keeps what lies
    /// `beneath` the changes, from frame to frame, and paints parts over its layer.
    void paintWithin(Painter& target, const ChangedArea& area,
                     PaintedBeneath* beneath = nullptr) const;
    /// How many entries, from the first, `findChanges` found just as the last frame's.
    std::size_t entriesUnchanged() const;
    /// Paints the backdrop and the first `count` entries, within the clip.
    void paintBeneath(Painter& target, std::size_t count) const;

    /// Takes all that has been drawn as sent.
    void markSent();

private:
    struct Command {
        Texture texture;  // None, of serial 0, for a shape.
        SDL_FRect place{};
        float degrees = 0;
        Colour tint;
        bool isSharp = false;
        SDL_Rect shows{};  // A picture's pixels that may change.
        int firstCorner = 0;
        int cornerCount = 0;
        int firstIndex = 0;
        int indexCount = 0;

        bool isShape() const { return texture.serial == 0; }
        bool operator==(const Command& other) const;
    };

    /// Whether `mine` shows just what `theirs`, of `other`, does, wherever their corners lie in
    /// the lists.
    bool isAlike(const Command& mine, const DrawList& other, const Command& theirs) const;
    /// The pixels that `command` may paint.
    SDL_Rect placeOf(const Command& command) const;
    /// The place of the entry at `i`, as `findChanges` worked it out, or anew.
    SDL_Rect placeAt(std::size_t i) const;
    /// Notes a change of this list's entry at `at`, over `place`.
    void noteChange(const SDL_Rect& place, std::size_t at, ChangedArea& area);
    /// How many of `last`'s entries from `theirs` went, and how many of this list's from `mine`
    /// came, before the two match again, where those at `theirs` and `mine` do not.
    struct Unmatched {
        std::size_t went;
        std::size_t came;
    };
    Unmatched unmatchedFrom(const DrawList& last, std::size_t theirs, std::size_t mine) const;
    void paint(Painter& target, const Command& command) const;
    /// Of the commands that touch a part, from the first: those whose pixels there are the last
    /// frame's, those of them in the layer, and those that `beneath` has painted back already.
    struct PartBeneath {
        std::size_t unchanged = 0;
        std::size_t inLayer = 0;
        std::size_t kept = 0;
    };
    /// Paints back within `part`, which `target` keeps to, what lies beneath its changes: what
    /// `beneath` keeps of it, or its layer of the first `layered` commands, or the backdrop.
    PartBeneath restoreBeneath(Painter& target, const SDL_Rect& part, PaintedBeneath* beneath,
                               std::size_t layered) const;
    /// The first command of this list that `findChanges` found changed within `part`, or the end.
    std::size_t firstChangeWithin(const SDL_Rect& part) const;
    /// The pixels that `command` paints over whatever lies beneath, if it is a rectangle of one
    /// opaque colour, as the letterbox's bars are; with a pixel to spare at each side.
    std::optional<SDL_Rect> coverOf(const Command& command) const;
    /// Leaves out of each part of `area` what a cover above all of the part's changes hides, as
    /// the same in both frames.
    void leaveOutHidden(ChangedArea& area) const;

    /// Calls `clear()` if the frame is yet to be cleared, then `draw(command)` for each command
    /// not yet sent.
    void sendNew(auto clear, auto draw);

    Colour backdrop_;
    bool isClipped_ = false;
    SDL_Rect clip_{};
    std::vector<Command> commands_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<SDL_Rect> places_;  // Each command's, once `findChanges` has worked them out.
    /// What `findChanges` found: the place of each command that came, went or changed, and where
    /// in this list it came or would have been.
    struct Change {
        SDL_Rect place;
        std::size_t at;
    };
    std::vector<Change> changes_;
    std::size_t submitted_ = 0;
    bool isCleared_ = false;
};

}  // namespace gullywump
