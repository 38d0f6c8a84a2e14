#pragma once

#include <memory>
#include <span>

#include "engine/display/colour.h"
#include "engine/display/stage.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;
struct SDL_Rect;

namespace gullywump {

class BandedPainting;
class ChangedArea;
class DrawList;
class PaintedBeneath;
class TextureCache;

/// Draws the display tree with an SDL renderer, be that a window's or a snapshot's, or paints it on
/// the CPU, into a window's own pixels or a picture in memory.
class Renderer {
public:
    explicit Renderer(SDL_Renderer& target);
    /// Paints a large window's frames in bands of rows, on several threads at once.
    explicit Renderer(SDL_Window& canvas);
    /// Paints in `bands` bands of rows, each on a thread of its own.
    explicit Renderer(SDL_Surface& canvas, int bands = 1);
    ~Renderer();

    /// The target's size in pixels.
    Size pixels() const;

    /// Whether the CPU paints the frames, rather than an SDL renderer drawing them.
    bool isPainted() const { return target_ == nullptr; }

    /// Maps the logical screen to the middle of the target, as large as it fits.
    Transform letterbox() const;

    /// Draws the whole stage, `blend` of the way from the last frame but one to the last. Draws
    /// nothing, and says so, when the target would show just what it shows already.
    bool drawStage(const Stage& stage, float blend);

    /// Shows what has been drawn.
    void present();

    /// How many pixels the CPU has painted so far, where it paints, the layers kept beneath the
    /// changes among them: a frame that changes little paints only where it does.
    long pixelsPainted() const { return pixelsPainted_; }

    /// Draws any part of the tree over a plain colour, through any view of its parent's frame.
    void drawView(const Node& node, const Transform& view, Colour backdrop);

    /// The target no longer shows the last frame, so the next is drawn whatever it holds.
    void forgetShown() { mustRedraw_ = true; }

    /// For when the graphics card has lost them.
    void forgetTextures();

    // What nodes draw with. Pictures and texts are centred on the transform's origin; points and
    // widths are in pixels.
    void drawPicture(const Picture& picture, Size size, const Transform& toPixels, float alpha);
    void drawText(Font& font, const std::string& text, float size, TextLayer layer,
                  const Transform& toPixels, Colour colour);
    void fillConvex(std::span<const Vec2> points, Colour colour);
    void strokeLoop(std::span<const Vec2> points, float width, Colour colour);
    void strokeLine(Vec2 from, Vec2 to, float width, Colour colour);

private:
    Renderer(SDL_Renderer* target, SDL_Window* window, SDL_Surface* picture, int bands);
    void begin(const Transform& view, Colour backdrop, const SDL_Rect* clip);
    bool finish();
    /// `entry` is the texture cache's, and `size` is in units.
    void drawTexture(const auto& entry, Size size, const Transform& toPixels, Colour tint);
    /// Where the CPU paints a new frame: all of it, or only where it differs from the one shown.
    enum class Repaint { whole, changes };
    /// Sends what has been drawn since the last call, painted as `repaint` says. Says whether any
    /// pixel may change.
    bool submit(Repaint repaint);
    /// What to paint on, if the CPU paints.
    SDL_Surface* canvas() const;
    /// A stroke through `count` cuts across it, each where it is and the way to its edge.
    void drawRibbon(std::size_t count, auto ribAt, float width, Colour colour);
    /// Drawing outside a frame goes straight to the target.
    void drawnOutsideFrame();
    /// Whether anything within `pixels` may show. Left out of a frame, what cannot show never
    /// makes it differ from the last one.
    bool isSeen(const Box& pixels) const;

    // SDL's renderer, or else what the CPU paints: a window's pixels, or a picture's.
    SDL_Renderer* target_;
    SDL_Window* window_;
    SDL_Surface* picture_;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<BandedPainting> painting_;  // Where the CPU paints.
    bool isSoftware_;  // SDL's software renderer, which cuts places to whole pixels.
    float pixelsPerUnit_ = 1;
    std::unique_ptr<DrawList> drawing_;  // This frame.
    std::unique_ptr<DrawList> shown_;    // The last frame drawn.
    bool isInFrame_ = false;
    Box seen_;  // The pixels that this frame can show: the target's, within the clip.
    bool mustRedraw_ = true;
    std::unique_ptr<ChangedArea> changed_;  // What the CPU painted last.
    std::unique_ptr<PaintedBeneath> beneath_;
    const SDL_Surface* paintedOn_ = nullptr;
    int paintedWidth_ = 0;
    int paintedHeight_ = 0;
    long pixelsPainted_ = 0;
};

}  // namespace gullywump
