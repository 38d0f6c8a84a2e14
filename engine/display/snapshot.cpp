/*
 * Renders into a surface in memory, from which single pixels can be read or the whole saved as a
 * PNG. Drawing goes through the renderer kept in Parts, which either uses SDL's software renderer
 * or paints the surface directly. Reading and saving first flush SDL's renderer, if there is one.
 * Saving encodes the whole PNG into a string and then writes that to the file, so a failure to
 * encode leaves the disk untouched.
 */
#include "engine/display/snapshot.h"

#include <cerrno>
#include <cstring>

#include "engine/host/sdl.h"

namespace gullywump {
namespace {

/// An SDL stream that only fills a string, so that a PNG is made whole before any of it is written.
SDL_RWops* streamInto(std::string& bytes) {
    SDL_RWops* stream = SDL_AllocRW();
    if (stream == nullptr) throw std::bad_alloc();
    stream->type = SDL_RWOPS_UNKNOWN;
    // Only pointed to, so the string must outlive the stream.
    stream->hidden.unknown.data1 = &bytes;
    stream->size = [](SDL_RWops* self) {
        return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    };
    stream->seek = [](SDL_RWops* self, Sint64 offset, int whence) -> Sint64 {
        // Telling where it stands is all that a stream for writing from the start can do.
        if (offset != 0 || whence == RW_SEEK_SET) return SDL_SetError("cannot seek");
        // Each write appends, so the position is always the size so far.
        return SDL_RWsize(self);
    };
    stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)
            ->append(static_cast<const char*>(data), size * count);
        // SDL expects the number of items written, not of bytes.
        return count;
    };
    stream->close = [](SDL_RWops* self) {
        // Frees the stream alone; the string belongs to the caller.
        SDL_FreeRW(self);
        return 0;
    };
    return stream;
}

/// Why the file could not be written whole, if it could not. A regular file that was begun goes.
std::optional<std::string> writeWhole(const Path& file, std::string_view bytes) {
    std::FILE* stream = std::fopen(file.c_str(), "wb");
    if (stream == nullptr) return std::strerror(errno);
    // Flushing brings out errors, such as a full disk, that buffered writing would hide until the
    // file is closed.
    const bool isWritten = std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size() &&
                           std::fflush(stream) == 0;
    // Kept now, because closing may overwrite errno. If the writing went well and only the closing
    // failed, it is read again below.
    int failure = errno;
    const bool isClosed = std::fclose(stream) == 0;
    if (isWritten && isClosed) return std::nullopt;
    if (isWritten) failure = errno;

    std::error_code ignored;
    // Only a regular file is removed, so that a device or a pipe given as the target stays.
    if (is_regular_file(file, ignored)) remove(file, ignored);
    return std::strerror(failure);
}

}  // namespace

// The order of the members matters: the target draws on the surface and the renderer on one of the
// two, so they are made in this order and destroyed in reverse.
struct Snapshot::Parts {
    Parts(int width, int height, bool isPainted, int bands)
        : surface(
              require(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888),
                      "cannot make a snapshot")),
          target(isPainted ? nullptr
                           : require(SDL_CreateSoftwareRenderer(surface.get()),
                                     "cannot make a snapshot")),
          renderer(target ? Renderer(*target) : Renderer(*surface, bands)) {}

    SdlPointer<SDL_Surface> surface;
    SdlPointer<SDL_Renderer> target;  // None when painted.
    Renderer renderer;
};

Snapshot::Snapshot(int width, int height, bool isPainted, int bands)
    : parts_(std::make_unique<Parts>(width, height, isPainted, bands)) {}

Snapshot::~Snapshot() = default;

Renderer& Snapshot::renderer() { return parts_->renderer; }

Colour Snapshot::pixel(int x, int y) {
    // SDL may hold drawing commands back in a batch; without the flush the surface could lack the
    // latest.
    if (parts_->target) SDL_RenderFlush(parts_->target.get());
    const SDL_Surface& surface = *parts_->surface;
    if (x < 0 || y < 0 || x >= surface.w || y >= surface.h)
        throw std::out_of_range("no such pixel");
    // The pitch is in bytes and a pixel takes four. With a pitch of 400, the pixel (3, 2) is at 2
    // * 400 / 4 + 3 = 203.
    const Uint32 pixel = static_cast<const Uint32*>(surface.pixels)[y * surface.pitch / 4 + x];
    Colour colour;
    SDL_GetRGB(pixel, surface.format, &colour.red, &colour.green, &colour.blue);
    return colour;
}

void Snapshot::save(const Path& file) {
    if (parts_->target) SDL_RenderFlush(parts_->target.get());
    std::string png;
    // The final 1 has SDL_image close the stream, which frees it.
    if (IMG_SavePNG_RW(parts_->surface.get(), streamInto(png), 1) != 0) {
        throw std::runtime_error("cannot make " + file.string() + ": " + IMG_GetError());
    }
    if (const auto failure = writeWhole(file, png)) {
        throw std::runtime_error("cannot write " + file.string() + ": " + *failure);
    }
}

}  // namespace gullywump
