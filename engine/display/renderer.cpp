#include "engine/display/renderer.h"

#include <vector>

#include "engine/display/texture_cache.h"

namespace gullywump {
namespace {

constexpr float doubleSizeFrom = 1.8F;  // Pixels to a unit.

SDL_Vertex vertex(Vec2 at, Colour colour) {
    return {{at.x, at.y}, {colour.red, colour.green, colour.blue, colour.alpha}, {}};
}

Vec2 normalOf(Vec2 direction) { return withLength({direction.y, -direction.x}, 1); }

/// A cut across a stroke: where it is, and the way to its edge.
struct Rib {
    Vec2 at;
    Vec2 outwards;
};

/// A stroke through the ribs, whose edges fade over one pixel in place of antialiasing.
void drawRibbon(SDL_Renderer& target, std::span<const Rib> ribs, float width, Colour colour) {
    const float solid = std::max(width - 1, 0.0F) / 2;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> triangles;
    for (const auto [at, outwards] : ribs) {
        const int first = static_cast<int>(vertices.size());
        vertices.insert(vertices.end(), {vertex(at - outwards * (solid + 1), colour.faded(0)),
                                         vertex(at - outwards * solid, colour),
                                         vertex(at + outwards * solid, colour),
                                         vertex(at + outwards * (solid + 1), colour.faded(0))});
        for (int i = first; first > 0 && i < first + 3; ++i) {
            triangles.insert(triangles.end(), {i - 4, i - 3, i, i - 3, i + 1, i});
        }
    }
    SDL_RenderGeometry(&target, nullptr, vertices.data(), static_cast<int>(vertices.size()),
                       triangles.data(), static_cast<int>(triangles.size()));
}

bool isSoftware(SDL_Renderer& target) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(&target, &info);
    return (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

/// The software renderer cuts places and sizes down to whole pixels, which opens seams between
/// tiles.
SDL_FRect snapped(const SDL_FRect& place) {
    const float left = std::round(place.x);
    const float top = std::round(place.y);
    return {left, top, std::round(place.x + place.w) - left, std::round(place.y + place.h) - top};
}

void drawTexture(SDL_Renderer& target, SDL_Texture* texture, Size size, const Transform& toPixels,
                 Colour tint) {
    const float width = size.width * length(toPixels.xAxis);
    const float height = size.height * length(toPixels.yAxis);
    SDL_FRect place{toPixels.origin.x - width / 2, toPixels.origin.y - height / 2, width, height};
    if (isSoftware(target)) place = snapped(place);
    SDL_SetTextureColorMod(texture, tint.red, tint.green, tint.blue);
    SDL_SetTextureAlphaMod(texture, tint.alpha);
    SDL_RenderCopyExF(&target, texture, nullptr, &place,
                      toDegrees(std::atan2(toPixels.xAxis.y, toPixels.xAxis.x)), nullptr,
                      SDL_FLIP_NONE);
}

}  // namespace

Renderer::Renderer(SDL_Renderer& target)
    : target_(target), textures_(std::make_unique<TextureCache>(target)) {
    SDL_SetRenderDrawBlendMode(&target_, SDL_BLENDMODE_BLEND);
}

Renderer::~Renderer() = default;

Transform Renderer::letterbox() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(&target_, &width, &height);
    const Vec2 pixels{static_cast<float>(width), static_cast<float>(height)};
    const float scale = std::min(pixels.x / screenArea.right, pixels.y / screenArea.bottom);
    const Vec2 corner = pixels / 2 - screenArea.centre() * scale;
    return Transform::of({std::round(corner.x), std::round(corner.y)}, 0, {scale, scale});
}

void Renderer::begin(const Transform& view, Colour backdrop) {
    pixelsPerUnit_ = length(view.xAxis);
    textures_->age();
    SDL_RenderSetClipRect(&target_, nullptr);
    SDL_SetRenderDrawColor(&target_, backdrop.red, backdrop.green, backdrop.blue, 255);
    SDL_RenderClear(&target_);
}

void Renderer::drawStage(const Stage& stage, float blend) {
    const Transform view = letterbox();
    begin(view, black);
    const Box shown = view(drawnArea);
    const SDL_Rect clip{static_cast<int>(shown.left), static_cast<int>(shown.top),
                        static_cast<int>(shown.size().width),
                        static_cast<int>(shown.size().height)};
    SDL_RenderSetClipRect(&target_, &clip);
    stage.render({.renderer = *this, .moment = {stage.clock().now(), blend}, .toPixels = view});
}

void Renderer::drawView(const Node& node, const Transform& view, Colour backdrop) {
    begin(view, backdrop);
    node.render({.renderer = *this, .moment = {node.clock().now()}, .toPixels = view});
}

void Renderer::forgetTextures() { textures_->clear(); }

void Renderer::drawPicture(const Picture& picture, Size size, const Transform& toPixels,
                           float alpha) {
    const auto& entry = textures_->picture(picture, pixelsPerUnit_ >= doubleSizeFrom);
    drawTexture(target_, entry.texture.get(), size, toPixels, white.faded(alpha));
}

void Renderer::drawText(Font& font, const std::string& text, float size, TextLayer layer,
                        const Transform& toPixels, Colour colour) {
    if (text.empty() || colour.alpha == 0) return;
    const auto& entry = textures_->text(font, text, size * pixelsPerUnit_, layer);
    const Size units{entry.pixels.width / pixelsPerUnit_, entry.pixels.height / pixelsPerUnit_};
    drawTexture(target_, entry.texture.get(), units, toPixels, colour);
}

void Renderer::fillConvex(std::span<const Vec2> points, Colour colour) {
    if (colour.alpha == 0) return;
    std::vector<SDL_Vertex> fan;
    for (std::size_t i = 2; i < points.size(); ++i) {
        for (const Vec2 point : {points[0], points[i - 1], points[i]}) {
            fan.push_back(vertex(point, colour));
        }
    }
    SDL_RenderGeometry(&target_, nullptr, fan.data(), static_cast<int>(fan.size()), nullptr, 0);
}

void Renderer::strokeLoop(std::span<const Vec2> points, float width, Colour colour) {
    if (colour.alpha == 0) return;
    const std::size_t count = points.size();
    std::vector<Rib> ribs;
    for (std::size_t i = 0; i <= count; ++i) {
        const Vec2 at = points[i % count];
        const Vec2 before = normalOf(at - points[(i + count - 1) % count]);
        const Vec2 after = normalOf(points[(i + 1) % count] - at);
        // A mitre, cut short at corners so sharp that it would shoot off.
        const float alignment = before.x * after.x + before.y * after.y;
        ribs.push_back({at, (before + after) / std::max(1 + alignment, 0.5F)});
    }
    drawRibbon(target_, ribs, width, colour);
}

void Renderer::strokeLine(Vec2 from, Vec2 to, float width, Colour colour) {
    const Vec2 normal = normalOf(to - from);
    const Rib ribs[] = {{from, normal}, {to, normal}};
    drawRibbon(target_, ribs, width, colour);
}

}  // namespace gullywump
