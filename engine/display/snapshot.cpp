#include "engine/display/snapshot.h"

#include "engine/host/sdl.h"

namespace gullywump {

struct Snapshot::Parts {
    Parts(int width, int height)
        : surface(
              require(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888),
                      "cannot make a snapshot")) {}

    SdlPointer<SDL_Surface> surface;
    SdlPointer<SDL_Renderer> target =
        require(SDL_CreateSoftwareRenderer(surface.get()), "cannot make a snapshot");
    Renderer renderer{*target};
};

Snapshot::Snapshot(int width, int height) : parts_(std::make_unique<Parts>(width, height)) {}

Snapshot::~Snapshot() = default;

Renderer& Snapshot::renderer() { return parts_->renderer; }

Colour Snapshot::pixel(int x, int y) {
    const SDL_Rect place{x, y, 1, 1};
    Colour colour;
    SDL_RenderReadPixels(parts_->target.get(), &place, SDL_PIXELFORMAT_RGBA32, &colour,
                         sizeof colour);
    return colour;
}

void Snapshot::save(const Path& file) {
    SDL_RenderFlush(parts_->target.get());
    if (IMG_SavePNG(parts_->surface.get(), file.c_str()) != 0) {
        throw std::runtime_error("cannot write " + file.string() + ": " + IMG_GetError());
    }
}

}  // namespace gullywump
