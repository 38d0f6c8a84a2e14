#pragma once

// SDL, for the engine's own source files only.

#include <SDL.h>
#include <SDL_image.h>

#include <memory>

#include "engine/core/files.h"
#include "engine/host/muted_stderr.h"

namespace gullywump {

struct SdlDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(char* text) const { SDL_free(text); }
};

template <class T>
using SdlPointer = std::unique_ptr<T, SdlDeleter>;

/// Takes what an SDL call has made, or throws with SDL's reason why it could not.
template <class T>
SdlPointer<T> require(T* made, const std::string& failure) {
    if (made == nullptr) throw std::runtime_error(failure + ": " + SDL_GetError());
    return SdlPointer<T>(made);
}

/// A file to read, closed across exec: fonts and music stay open while in use, and no program that
/// the game starts should get them. Null, with SDL's reason, if it cannot be opened.
inline SDL_RWops* openToRead(const Path& file) { return SDL_RWFromFile(file.c_str(), "rbe"); }

inline SdlPointer<SDL_Surface> loadSurface(const Path& file) {
    SdlPointer<SDL_Surface> surface(IMG_Load(file.c_str()));
    if (!surface) throw AssetError(file, exists(file) ? IMG_GetError() : "no such file");
    return surface;
}

/// Keeps one of SDL's subsystems running.
class SdlSubsystem {
public:
    SdlSubsystem(Uint32 flag, const std::string& failure) : flag_(flag) {
        const MutedStderr muted;
        if (SDL_InitSubSystem(flag) != 0) throw std::runtime_error(failure + ": " + SDL_GetError());
    }
    SdlSubsystem(const SdlSubsystem&) = delete;
    ~SdlSubsystem() { SDL_QuitSubSystem(flag_); }

private:
    Uint32 flag_;
};

}  // namespace gullywump
