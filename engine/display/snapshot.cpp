#include "engine/display/snapshot.h"

#include "engine/host/sdl.h"

namespace gullywump {

struct Snapshot::Parts {
    Parts(int width, int height, bool isPainted)
        : surface(
              require(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888),
                      "cannot make a snapshot")),
          target(isPainted ? nullptr
                           : require(SDL_CreateSoftwareRenderer(surface.get()),
                                     "cannot make a snapshot")) {}

    SdlPointer<SDL_Surface> surface;
    SdlPointer<SDL_Renderer> target;  // None when painted.
    Renderer renderer = target ? Renderer(*target) : Renderer(*surface);
};

Snapshot::Snapshot(int width, int height, bool isPainted)
    : parts_(std::make_unique<Parts>(width, height, isPainted)) {}

Snapshot::~Snapshot() = default;

Renderer& Snapshot::renderer() { return parts_->renderer; }

Colour Snapshot::pixel(int x, int y) {
    if (parts_->target) SDL_RenderFlush(parts_->target.get());
    const SDL_Surface& surface = *parts_->surface;
    if (x < 0 || y < 0 || x >= surface.w || y >= surface.h)
        throw std::out_of_range("no such pixel");
    const Uint32 pixel = static_cast<const Uint32*>(surface.pixels)[y * surface.pitch / 4 + x];
    Colour colour;
    SDL_GetRGB(pixel, surface.format, &colour.red, &colour.green, &colour.blue);
    return colour;
}

void Snapshot::save(const Path& file) {
    if (parts_->target) SDL_RenderFlush(parts_->target.get());
    if (IMG_SavePNG(parts_->surface.get(), file.c_str()) != 0) {
        throw std::runtime_error("cannot write " + file.string() + ": " + IMG_GetError());
    }
}

}  // namespace gullywump
