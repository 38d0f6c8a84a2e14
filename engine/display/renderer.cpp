/*
 * Gathers pictures, texts and shapes in a draw list, then sends the list to an SDL renderer or
 * paints it into pixels on the CPU. A frame runs from begin, through the nodes' drawing calls, to
 * finish, which submits the list if it differs from the last frame's. Within a frame, what falls
 * outside seen_ is dropped; outside one, a drawing call is submitted at once. The lists drawing_
 * and shown_ change places after each frame, and changed_ carries what was painted from submit to
 * present.
 */
#include "engine/display/renderer.h"

#include "engine/display/banded_painting.h"
#include "engine/display/changed_area.h"
#include "engine/display/draw_list.h"
#include "engine/display/painted_beneath.h"
#include "engine/display/painter.h"
#include "engine/display/texture_cache.h"

namespace gullywump {
namespace {

constexpr float doubleSizeFrom = 1.8F;  // Pixels to a unit.

// How far past a shape's corners, or a picture's place on whole pixels, its faded edge may reach.
constexpr float reachOfEdges = 1;

/// A frame that changes more of what it can show than this is painted whole: parts would save
/// little, and cost another pass over its entries each.
constexpr double mostPaintedInParts = 0.5;

SDL_Vertex vertex(Vec2 at, Colour colour) {
    return {{at.x, at.y}, {colour.red, colour.green, colour.blue, colour.alpha}, {}};
}

// A quarter turn of the direction, made one long: (4, 0) gives (0, -1).
Vec2 normalOf(Vec2 direction) { return withLength({direction.y, -direction.x}, 1); }

/// A cut across a stroke: where it is, and the way to its edge.
struct Rib {
    Vec2 at;
    Vec2 outwards;
};

bool isSoftware(SDL_Renderer& target) {
    // Zeroed first, so that if SDL fills in nothing, the answer is no.
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(&target, &info);
    return (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

/// The software renderer cuts places and sizes down to whole pixels, which opens seams between
/// tiles.
SDL_FRect snapped(const SDL_FRect& place) {
    // Both edges are rounded, and the size is what lies between them. A tile from 0.4 to 10.7
    // becomes 0 to 11, and its neighbour from 10.7 starts at 11 too; rounding the width of 10.3 by
    // itself would give 10 and leave a gap.
    const float left = std::round(place.x);
    const float top = std::round(place.y);
    return {left, top, std::round(place.x + place.w) - left, std::round(place.y + place.h) - top};
}

bool isWhole(float pixels, float wanted) { return std::abs(pixels - wanted) < 0.01F; }

Box boxAround(std::span<const SDL_Vertex> corners) {
    // Starts from the first corner, so there must be one; starting from an empty box at the origin
    // would stretch the result to reach it.
    Box box{corners[0].position.x, corners[0].position.y, corners[0].position.x,
            corners[0].position.y};
    for (const SDL_Vertex& corner : corners) {
        box = box.joinedWith(
            {corner.position.x, corner.position.y, corner.position.x, corner.position.y});
    }
    return box;
}

}  // namespace

Renderer::Renderer(SDL_Renderer& target) : Renderer(&target, nullptr, nullptr, 1) {
    SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_BLEND);
}

Renderer::Renderer(SDL_Window& canvas) : Renderer(nullptr, &canvas, nullptr, 0) {}

Renderer::Renderer(SDL_Surface& canvas, int bands) : Renderer(nullptr, nullptr, &canvas, bands) {}

Renderer::Renderer(SDL_Renderer* target, SDL_Window* window, SDL_Surface* picture, int bands)
    : target_(target), window_(window), picture_(picture),
      textures_(std::make_unique<TextureCache>(target)),
      painting_(target == nullptr ? std::make_unique<BandedPainting>(bands) : nullptr),
      isSoftware_(target != nullptr && isSoftware(*target)), drawing_(std::make_unique<DrawList>()),
      shown_(std::make_unique<DrawList>()), changed_(std::make_unique<ChangedArea>()),
      beneath_(std::make_unique<PaintedBeneath>()) {
    drawing_->carryOn();
}

// Defined here, where the classes that the header only declares are complete, as unique_ptr needs
// to delete them.
Renderer::~Renderer() = default;

Size Renderer::pixels() const {
    int width = 0;
    int height = 0;
    if (target_ != nullptr) {
        SDL_GetRendererOutputSize(target_, &width, &height);
    } else if (const SDL_Surface* surface = canvas()) {
        width = surface->w;
        height = surface->h;
    }
    return {static_cast<float>(width), static_cast<float>(height)};
}

SDL_Surface* Renderer::canvas() const {
    // A window's pixels are made anew when its size changes.
    return window_ != nullptr ? SDL_GetWindowSurface(window_) : picture_;
}

bool Renderer::submit(Repaint repaint) {
    if (target_ != nullptr) {
        drawing_->submit(*target_);
        return true;
    }
    SDL_Surface* surface = canvas();
    if (surface == nullptr || !Painter::canPaint(*surface)) return true;
    // The canvas within the clip of the latest begin. For 800 by 600 pixels, the limit for
    // painting in parts comes to 240,000.
    const SDL_Rect bounds{static_cast<int>(seen_.left), static_cast<int>(seen_.top),
                          static_cast<int>(seen_.size().width),
                          static_cast<int>(seen_.size().height)};
    changed_->reset(
        bounds, static_cast<long>(mostPaintedInParts * static_cast<double>(bounds.w) * bounds.h));
    // The canvas shows the last frame only if it is the one that was painted, at that size.
    if (repaint == Repaint::whole || surface != paintedOn_ || surface->w != paintedWidth_ ||
        surface->h != paintedHeight_) {
        changed_->coverAll();
    } else {
        drawing_->findChanges(*shown_, *changed_);
        // What changed lies beyond what the frame can show.
        if (!changed_->isWhole() && changed_->parts().empty()) return false;
    }
    // Noted only once painting is certain. The next frame may be painted in parts only over this
    // same surface at this same size.
    paintedOn_ = surface;
    paintedWidth_ = surface->w;
    paintedHeight_ = surface->h;
    // Every picture is decoded and every text rendered while the frame was gathered, so the bands
    // only read what they share.
    if (changed_->isWhole()) {
        beneath_->forgetAll();
        (*painting_)(*surface, [&](Painter& painter) { drawing_->paintUnsent(painter); });
        pixelsPainted_ += static_cast<long>(surface->w) * surface->h;
    } else if (changed_->pixels() > mostPixelsOnOneThread) {
        // Bands paint at once, and what lies beneath is kept by one painter only.
        beneath_->forgetAll();
        (*painting_)(*surface,
                     [&](Painter& painter) { drawing_->paintWithin(painter, *changed_); });
        pixelsPainted_ += changed_->pixels();
    } else {
        // Layers are sorted out before the painting that uses them. A depth of zero means that no
        // layer is to be painted now; otherwise the bands fill the new layer first, and have
        // finished with it before the single painter below starts on the canvas.
        beneath_->keepOnly(changed_->parts());
        if (const std::size_t depth = beneath_->layerToPaint(drawing_->entriesUnchanged())) {
            if (SDL_Surface* layer = beneath_->layerFor(*surface, depth)) {
                (*painting_)(*layer,
                             [&](Painter& painter) { drawing_->paintBeneath(painter, depth); });
                pixelsPainted_ += static_cast<long>(layer->w) * layer->h;
            }
        }
        Painter painter(*surface);
        drawing_->paintWithin(painter, *changed_, beneath_.get());
        pixelsPainted_ += changed_->pixels();
    }
    drawing_->markSent();
    return true;
}

Transform Renderer::letterbox() const {
    const Size target = pixels();
    // The smaller ratio, so that both sides fit. If the screen area were 400 by 300, a target of
    // 1000 by 600 would give min(2.5, 2) = 2 and the corner (500, 300) - (200, 150) * 2 = (100,
    // 0). Taking right and bottom for the size relies on the area starting at (0, 0).
    const float scale =
        std::min(target.width / screenArea.right, target.height / screenArea.bottom);
    const Vec2 corner = Vec2{target.width, target.height} / 2 - screenArea.centre() * scale;
    return Transform::of({std::round(corner.x), std::round(corner.y)}, 0, {scale, scale});
}

void Renderer::begin(const Transform& view, Colour backdrop, const SDL_Rect* clip) {
    pixelsPerUnit_ = length(view.xAxis);
    const Size target = pixels();
    seen_ = {0, 0, target.width, target.height};
    if (clip != nullptr) {
        // The overlap of target and clip. On a target 800 wide, a clip from -50 to 850 leaves 0 to
        // 800.
        seen_ = {std::max(seen_.left, static_cast<float>(clip->x)),
                 std::max(seen_.top, static_cast<float>(clip->y)),
                 std::min(seen_.right, static_cast<float>(clip->x + clip->w)),
                 std::min(seen_.bottom, static_cast<float>(clip->y + clip->h))};
    }
    textures_->age();
    drawing_->begin(backdrop, clip);
    isInFrame_ = true;
}

bool Renderer::finish() {
    isInFrame_ = false;
    // When a redraw is due, the lists are not compared at all. If they differ, submit may still
    // find that nothing visible changed, and then the frame does not count as new.
    bool isNew = mustRedraw_ || !(*drawing_ == *shown_);
    if (isNew) isNew = submit(mustRedraw_ ? Repaint::whole : Repaint::changes);
    // Must come after submit, which compares drawing_ with shown_. The lists are swapped even when
    // nothing was painted, since shown_ then stands for the same visible pixels.
    std::swap(drawing_, shown_);
    // Within the last frame's clip, as the target is.
    drawing_->carryOn(*shown_);
    mustRedraw_ = false;
    return isNew;
}

bool Renderer::isSeen(const Box& pixels) const {
    // The box is widened for the faded edges. Outside a frame seen_ may be left from an earlier
    // one, so it is not consulted.
    return !isInFrame_ || seen_.touches(pixels.grownBy(reachOfEdges));
}

void Renderer::drawnOutsideFrame() {
    if (isInFrame_) return;
    // The target now holds more than the last frame, so comparing the next one with shown_ would
    // mislead; mustRedraw_ has it painted whole instead.
    submit(Repaint::whole);
    drawing_->carryOn();
    mustRedraw_ = true;
}

bool Renderer::drawStage(const Stage& stage, float blend) {
    const Transform view = letterbox();
    const Box shown = view(drawnArea);
    const SDL_Rect clip{static_cast<int>(shown.left), static_cast<int>(shown.top),
                        static_cast<int>(shown.size().width),
                        static_cast<int>(shown.size().height)};
    begin(view, black, &clip);
    stage.render({.renderer = *this, .moment = {stage.clock().now(), blend}, .toPixels = view});
    return finish();
}

void Renderer::present() {
    if (target_ != nullptr) {
        // An SDL renderer presents everything. A window painted on the CPU is updated whole or
        // only in the changed parts, as the last submit left them in changed_. A picture in memory
        // needs nothing: its pixels are already in place.
        SDL_RenderPresent(target_);
    } else if (window_ != nullptr && changed_->isWhole()) {
        SDL_UpdateWindowSurface(window_);
    } else if (window_ != nullptr) {
        const auto parts = changed_->parts();
        SDL_UpdateWindowSurfaceRects(window_, parts.data(), static_cast<int>(parts.size()));
    }
}

void Renderer::drawView(const Node& node, const Transform& view, Colour backdrop) {
    begin(view, backdrop, nullptr);
    node.render({.renderer = *this, .moment = {node.clock().now()}, .toPixels = view});
    finish();
}

void Renderer::forgetTextures() {
    textures_->clear();
    // Besides forcing a whole repaint, this keeps finish from comparing the new list with one made
    // from the cleared textures.
    forgetShown();
}

void Renderer::drawTexture(const auto& entry, Size size, const Transform& toPixels, Colour tint) {
    const Size pixels = entry.size;
    // Units become pixels by the length of each axis, so the scale may differ between them. A
    // picture of 10 by 20 units with both axes 2 long and its origin at (100, 100) gets the place
    // (90, 80, 20, 40). The place is unturned; the angle goes along separately and is taken from
    // the x axis alone.
    const float width = size.width * length(toPixels.xAxis);
    const float height = size.height * length(toPixels.yAxis);
    SDL_FRect place{toPixels.origin.x - width / 2, toPixels.origin.y - height / 2, width, height};
    const float degrees = toDegrees(std::atan2(toPixels.xAxis.y, toPixels.xAxis.x));
    // Texel for pixel, on whole pixels, a picture is just as sharp without its filter, and
    // costs the painter far less.
    const bool isSharp =
        degrees == 0 && isWhole(width, pixels.width) && isWhole(height, pixels.height);
    // A sharp picture must land on whole pixels to be copied texel for pixel, whatever draws it.
    if (isSoftware_ || isSharp) place = snapped(place);
    // Filtering spreads the edge texels outwards, so the opaque area is widened for it before
    // deciding whether anything can show.
    const OpaqueHull shows = isSharp ? entry.opaque : entry.opaque.smoothed(pixels);
    if (isInFrame_ && shows.liesBeyond(seen_.grownBy(reachOfEdges), pixels, place, degrees)) return;
    drawing_->picture(
        {entry.texture.get(), entry.pixels.get(), entry.blends, entry.serial, &entry.opaque}, place,
        degrees, tint, isSharp, shows.boxOnceDrawn(pixels, place, degrees));
    drawnOutsideFrame();
}

void Renderer::drawPicture(const Picture& picture, Size size, const Transform& toPixels,
                           float alpha) {
    // The scale is the view's, set by begin, not that of toPixels. A node scaled up within the
    // tree does not switch its picture to the double size.
    const auto& entry = textures_->picture(picture, pixelsPerUnit_ >= doubleSizeFrom);
    drawTexture(entry, size, toPixels, white.faded(alpha));
}

void Renderer::drawText(Font& font, const std::string& text, float size, TextLayer layer,
                        const Transform& toPixels, Colour colour) {
    // Checked before the cache is asked, so that text which cannot show is never rendered.
    if (text.empty() || colour.alpha == 0) return;
    const auto& entry = textures_->text(font, text, size * pixelsPerUnit_, layer);
    if (entry.size.width == 0 || entry.size.height == 0) return;
    // Text is rendered at its size in pixels, then measured back into units, because drawTexture
    // scales units up again. At 2 pixels to a unit, size 12 is rendered at 24, and a result 60
    // pixels wide counts as 30 units. If toPixels scales by 2 as well, it is drawn 60 wide again,
    // texel for pixel.
    const Size units{entry.size.width / pixelsPerUnit_, entry.size.height / pixelsPerUnit_};
    drawTexture(entry, units, toPixels, colour);
}

void Renderer::fillConvex(std::span<const Vec2> points, Colour colour) {
    if (colour.alpha == 0 || points.size() < 3) return;
    // A fan of n points has n - 2 triangles: 5 points make 3 triangles, hence 9 indices. The fan
    // covers the outline exactly only if it is convex.
    const DrawList::Shape shape = drawing_->shape(points.size(), 3 * (points.size() - 2));
    const auto [corners, triangles, first] = shape;
    for (std::size_t i = 0; i < points.size(); ++i) corners[i] = vertex(points[i], colour);
    // The corners share one list with earlier shapes, so each index is counted from this shape's
    // first corner.
    for (std::size_t i = 0; i < triangles.size(); ++i)
        triangles[i] = first + DrawList::fannedCorner(i);
    if (!isSeen(boxAround(corners))) return drawing_->withdraw(shape);
    drawnOutsideFrame();
}

/// The stroke's edges fade over one pixel in place of antialiasing.
void Renderer::drawRibbon(std::size_t count, auto ribAt, float width, Colour colour) {
    // Half of the fully coloured middle. A width of 3 gives 1: full colour to 1 pixel either side,
    // fading to nothing at 2, which amounts to 3 pixels of colour. Widths below 1 are drawn like
    // 1, as two fades that meet in the middle.
    const float solid = std::max(width - 1, 0.0F) / 2;
    // Four corners to a rib, and six triangles between one rib and the next. At least one rib is
    // needed, since count - 1 is unsigned and would wrap round at zero.
    const DrawList::Shape shape = drawing_->shape(4 * count, 18 * (count - 1));
    const auto [corners, triangles, first] = shape;
    for (std::size_t rib = 0; rib < count; ++rib) {
        const auto [at, outwards] = ribAt(rib);
        corners[4 * rib] = vertex(at - outwards * (solid + 1), colour.faded(0));
        corners[4 * rib + 1] = vertex(at - outwards * solid, colour);
        corners[4 * rib + 2] = vertex(at + outwards * solid, colour);
        corners[4 * rib + 3] = vertex(at + outwards * (solid + 1), colour.faded(0));
        if (rib == 0) continue;
        const int base = first + 4 * static_cast<int>(rib);
        int* triangle = &triangles[18 * (rib - 1)];
        // Three strips join this rib to the one before: fade, solid, fade. Each is a four-sided
        // piece cut into two triangles. With first at 0, rib 1 has its base at 4, and its first
        // strip is 0, 1, 4 and 1, 5, 4.
        for (int i = base; i < base + 3; ++i) {
            for (const int corner : {i - 4, i - 3, i, i - 3, i + 1, i}) *triangle++ = corner;
        }
    }
    if (!isSeen(boxAround(corners))) return drawing_->withdraw(shape);
    drawnOutsideFrame();
}

void Renderer::strokeLoop(std::span<const Vec2> points, float width, Colour colour) {
    if (colour.alpha == 0) return;
    const std::size_t count = points.size();
    // One rib more than there are points: the last wraps round to the first point and closes the
    // loop. There must be at least one point, as count is a divisor.
    drawRibbon(
        count + 1,
        [&](std::size_t i) {
            const Vec2 at = points[i % count];
            const Vec2 before = normalOf(at - points[(i + count - 1) % count]);
            const Vec2 after = normalOf(points[(i + 1) % count] - at);
            // A mitre, cut short at corners so sharp that it would shoot off.
            const float alignment = before.x * after.x + before.y * after.y;
            // Dividing by 1 + alignment keeps the edge at the stroke's full distance from both
            // sides. Straight on, alignment is 1 and the result is the normal itself; at a right
            // angle it is 0 and the rib is 1.41 long. Below -0.5, for turns of more than 120
            // degrees, the limit takes over, so a rib is never longer than 2.
            return Rib{at, (before + after) / std::max(1 + alignment, 0.5F)};
        },
        width, colour);
}

void Renderer::strokeLine(Vec2 from, Vec2 to, float width, Colour colour) {
    // Both ends share one normal, so they are cut square at from and to; only the long sides fade.
    const Vec2 normal = normalOf(to - from);
    drawRibbon(
        2,
        [&](std::size_t i) {
            return Rib{i == 0 ? from : to, normal};
        },
        width, colour);
}

}  // namespace gullywump
