#include "engine/display/draw_list.h"

#include <cstring>

#include "engine/display/painter.h"

namespace gullywump {
namespace {

template <class T>
bool sameBytes(const std::vector<T>& a, const std::vector<T>& b) {
    return a.size() == b.size() &&
           (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

bool operator==(const SDL_FRect& a, const SDL_FRect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

}  // namespace

bool DrawList::Command::operator==(const Command& other) const {
    return texture == other.texture && place == other.place && degrees == other.degrees &&
           tint == other.tint && isSharp == other.isSharp && firstIndex == other.firstIndex &&
           indexCount == other.indexCount;
}

void DrawList::begin(Colour backdrop, const SDL_Rect* clip) {
    carryOn();
    backdrop_ = backdrop;
    isClipped_ = clip != nullptr;
    clip_ = isClipped_ ? *clip : SDL_Rect{};
    isCleared_ = false;
}

void DrawList::carryOn(const DrawList& shown) {
    carryOn();
    isClipped_ = shown.isClipped_;
    clip_ = shown.clip_;
}

void DrawList::carryOn() {
    commands_.clear();
    vertices_.clear();
    indices_.clear();
    submitted_ = 0;
    isCleared_ = true;
}

void DrawList::picture(Texture texture, const SDL_FRect& place, float degrees, Colour tint,
                       bool isSharp) {
    commands_.push_back(
        {.texture = texture, .place = place, .degrees = degrees, .tint = tint, .isSharp = isSharp});
}

DrawList::Shape DrawList::shape(std::size_t corners, std::size_t triangleCorners) {
    const std::size_t firstCorner = vertices_.size();
    const std::size_t firstIndex = indices_.size();
    vertices_.resize(firstCorner + corners);
    indices_.resize(firstIndex + triangleCorners);

    const bool joinsLast = commands_.size() > submitted_ && commands_.back().isShapes();
    if (!joinsLast) commands_.push_back({.firstIndex = static_cast<int>(firstIndex)});
    commands_.back().indexCount += static_cast<int>(triangleCorners);
    return {{vertices_.begin() + static_cast<long>(firstCorner), corners},
            {indices_.begin() + static_cast<long>(firstIndex), triangleCorners},
            static_cast<int>(firstCorner)};
}

void DrawList::withdraw(const Shape& shape) {
    vertices_.resize(static_cast<std::size_t>(shape.first));
    indices_.resize(indices_.size() - shape.triangles.size());
    Command& run = commands_.back();
    run.indexCount -= static_cast<int>(shape.triangles.size());
    if (run.indexCount == 0) commands_.pop_back();
}

bool DrawList::operator==(const DrawList& other) const {
    return backdrop_ == other.backdrop_ && isClipped_ == other.isClipped_ &&
           (!isClipped_ || (clip_.x == other.clip_.x && clip_.y == other.clip_.y &&
                            clip_.w == other.clip_.w && clip_.h == other.clip_.h)) &&
           commands_ == other.commands_ && sameBytes(vertices_, other.vertices_) &&
           sameBytes(indices_, other.indices_);
}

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
        SDL_RenderSetClipRect(&target, isClipped_ ? &clip_ : nullptr);
    };
    sendNew(clear, [&](const Command& command) {
        SDL_Texture* texture = command.texture.texture;
        if (command.isShapes()) {
            SDL_RenderGeometry(&target, nullptr, vertices_.data(),
                               static_cast<int>(vertices_.size()),
                               indices_.data() + command.firstIndex, command.indexCount);
            return;
        }
        // Every texture keeps its smooth filter, which texel for pixel is as sharp. Changing it
        // within a frame leaves SDL's GL renderer sure that another texture is bound, and it
        // then draws pictures with others' pixels.
        SDL_SetTextureColorMod(texture, command.tint.red, command.tint.green, command.tint.blue);
        SDL_SetTextureAlphaMod(texture, command.tint.alpha);
        SDL_RenderCopyExF(&target, texture, nullptr, &command.place, command.degrees, nullptr,
                          SDL_FLIP_NONE);
    });
}

void DrawList::paintUnsent(Painter& target) const {
    if (!isCleared_) {
        // All the canvas, as a graphics card clears it.
        target.clip(nullptr);
        target.fill(backdrop_);
    }
    target.clip(isClipped_ ? &clip_ : nullptr);
    for (std::size_t i = submitted_; i < commands_.size(); ++i) {
        const Command& command = commands_[i];
        if (command.isShapes()) {
            target.triangles(vertices_, {indices_.data() + command.firstIndex,
                                         static_cast<std::size_t>(command.indexCount)});
        } else {
            target.picture(*command.texture.pixels, command.texture.blends, command.place,
                           command.degrees, command.tint, command.isSharp);
        }
    }
}

void DrawList::markSent() {
    submitted_ = commands_.size();
    isCleared_ = true;
}

}  // namespace gullywump
