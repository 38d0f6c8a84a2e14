#pragma once

#include <memory>
#include <span>

#include "engine/display/colour.h"
#include "engine/display/stage.h"

struct SDL_Renderer;

namespace gullywump {

class TextureCache;

/// Draws the display tree with an SDL renderer, be that a window's or a snapshot's.
class Renderer {
public:
    explicit Renderer(SDL_Renderer& target);
    ~Renderer();

    /// Maps the logical screen to the middle of the target, as large as it fits.
    Transform letterbox() const;

    /// Draws the whole stage, `blend` of the way from the last frame but one to the last.
    void drawStage(const Stage& stage, float blend);

    /// Draws any part of the tree over a plain colour, through any view of its parent's frame.
    void drawView(const Node& node, const Transform& view, Colour backdrop);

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
    void begin(const Transform& view, Colour backdrop);

    SDL_Renderer& target_;
    std::unique_ptr<TextureCache> textures_;
    float pixelsPerUnit_ = 1;
};

}  // namespace gullywump
