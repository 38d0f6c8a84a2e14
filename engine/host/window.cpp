#include "engine/host/window.h"

#include <SDL_opengl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <thread>

#include "engine/display/painter.h"
#include "engine/display/renderer.h"
#include "engine/host/frame_pacer.h"
#include "engine/host/sdl.h"

namespace gullywump {
namespace {

using RealTime = std::chrono::steady_clock;

constexpr int firstWidth = 960;
constexpr int firstHeight = 640;
constexpr int usualRefreshRate = 60;
/// The least that a window may be made, a quarter of its first size each way.
constexpr float leastScale = 0.25F;

SdlPointer<SDL_Window> openWindow(const WindowOptions& options) {
    // With no display, SDL falls back on a driver that shows nothing, and reports success.
    const std::string driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && SDL_getenv("SDL_VIDEODRIVER") == nullptr) {
        throw std::runtime_error("cannot open a window: no display was found");
    }

    const auto icon = loadSurface(options.icon);
    // Hidden until it has its renderer, for which SDL may make it anew.
    const Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.isFullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // Where no window manager makes it fill the screen, SDL draws as if it did all the same.
    SDL_DisplayMode size{.w = firstWidth, .h = firstHeight};
    SDL_Rect usable{};
    if (options.isFullscreen) {
        SDL_GetDesktopDisplayMode(0, &size);
    } else if (SDL_GetDisplayUsableBounds(0, &usable) == 0) {
        const Size fitting =
            firstWindowSize({static_cast<float>(usable.w), static_cast<float>(usable.h)});
        size.w = static_cast<int>(fitting.width);
        size.h = static_cast<int>(fitting.height);
    }
    auto window = require(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                           SDL_WINDOWPOS_CENTERED, size.w, size.h, flags),
                          "cannot open a window");
    SDL_SetWindowMinimumSize(window.get(), static_cast<int>(firstWidth * leastScale),
                             static_cast<int>(firstHeight * leastScale));
    SDL_SetWindowIcon(window.get(), icon.get());
    return window;
}

/// Whether the CPU draws for `renderer`, through a driver's emulation of a graphics card.
bool isEmulated(SDL_Renderer& renderer) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(&renderer, &info);
    if ((info.flags & SDL_RENDERER_SOFTWARE) != 0) return true;
    if (!std::string_view(info.name).starts_with("opengl")) return false;
    using GetString = const GLubyte*(APIENTRY*)(GLenum);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const GLubyte* chip = getString != nullptr ? getString(GL_RENDERER) : nullptr;
    if (chip == nullptr) return false;
    const std::string_view name(reinterpret_cast<const char*>(chip));
    return std::ranges::any_of(
        std::array{"llvmpipe", "softpipe", "swrast", "Software Rasterizer"},
        [&](std::string_view emulator) { return name.find(emulator) != std::string_view::npos; });
}

SdlPointer<SDL_Renderer> newRenderer(SDL_Window& window) {
    return require(SDL_CreateRenderer(&window, -1, SDL_RENDERER_PRESENTVSYNC),
                   "cannot draw in the window");
}

/// The window's renderer, or none where the CPU would only emulate a graphics card: painting the
/// frames itself, into the window's own pixels, costs it a fraction of that. A renderer that the
/// player names is used as it is.
SdlPointer<SDL_Renderer> rendererFor(SDL_Window& window) {
    auto renderer = newRenderer(window);
    const char* named = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if ((named != nullptr && *named != '\0') || !isEmulated(*renderer)) return renderer;
    renderer.reset();
    // Else SDL would show the window's pixels through just such a renderer. A player's own
    // setting of this wins, and then it does.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    const SDL_Surface* pixels = SDL_GetWindowSurface(&window);
    return pixels != nullptr && Painter::canPaint(*pixels) ? nullptr : newRenderer(window);
}

}  // namespace

class Window::Desktop {
public:
    explicit Desktop(const WindowOptions& options) : window_(openWindow(options)) {
        // Each device speaks for itself, so that one touch never arrives twice.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_ShowWindow(window_.get());
    }

    void run(Engine& engine) {
        isOpen_ = true;
        FramePacer pacer;
        auto last = RealTime::now();
        while (isOpen_) {
            for (SDL_Event event; SDL_PollEvent(&event) != 0;) handle(event, engine);
            // Closed while minimised, it would wait for an event that may never come.
            if (!isOpen_) break;
            if (isMinimised_) {
                SDL_WaitEvent(nullptr);
                last = RealTime::now();
                continue;
            }

            const auto now = RealTime::now();
            for (int due = pacer.advance(now - last); due > 0; --due) engine.runFrame();
            last = now;
            draw(engine.stage, pacer.blend());

            // Where waiting for the display does not work, and where the window paints, which
            // never waits for it. A little short where it does.
            std::this_thread::sleep_until(now + refreshInterval() * (target_ ? 0.9 : 1.0));
        }
    }

    Renderer& renderer() { return renderer_; }

    bool draw(const Stage& stage, float blend) {
        if (!renderer_.drawStage(stage, blend)) return false;
        renderer_.present();
        ++framesShown_;
        return true;
    }

    long framesShown() const { return framesShown_; }

private:
    /// A finger on a touch screen, or none for the mouse.
    using Pointer = std::optional<SDL_FingerID>;

    std::chrono::duration<double> refreshInterval() const {
        SDL_DisplayMode mode{};
        SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &mode);
        return 1.0s / (mode.refresh_rate > 0 ? mode.refresh_rate : usualRefreshRate);
    }

    void handle(const SDL_Event& event, Engine& engine) {
        const auto mouse = [&](Phase phase, int x, int y) {
            int width = 1;
            int height = 1;
            SDL_GetWindowSize(window_.get(), &width, &height);
            point(engine, {}, phase,
                  {static_cast<float>(x) / static_cast<float>(width),
                   static_cast<float>(y) / static_cast<float>(height)});
        };
        const auto button = [&](Phase phase) {
            if (event.button.button == SDL_BUTTON_LEFT)
                mouse(phase, event.button.x, event.button.y);
        };
        const auto finger = [&](Phase phase) {
            point(engine, event.tfinger.fingerId, phase, {event.tfinger.x, event.tfinger.y});
        };

        switch (event.type) {
            case SDL_MOUSEBUTTONDOWN: return button(Phase::began);
            case SDL_MOUSEMOTION: return mouse(Phase::moved, event.motion.x, event.motion.y);
            case SDL_MOUSEBUTTONUP: return button(Phase::ended);
            case SDL_FINGERDOWN: return finger(Phase::began);
            case SDL_FINGERMOTION: return finger(Phase::moved);
            case SDL_FINGERUP: return finger(Phase::ended);
            case SDL_WINDOWEVENT: return handle(event.window, engine);
            case SDL_RENDER_DEVICE_RESET: return renderer_.forgetTextures();
            case SDL_RENDER_TARGETS_RESET: return renderer_.forgetShown();
            case SDL_QUIT: isOpen_ = false;
        }
    }

    void handle(const SDL_WindowEvent& event, Engine& engine) {
        // What the window showed may be lost with any change to it.
        renderer_.forgetShown();
        isMinimised_ = (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED) != 0;
        engine.audio.setSuspended(isMinimised_);
        if (isMinimised_ || event.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            isDown_ = false;
            engine.stage.finger.interrupt();
        }
    }

    /// The first pointer to come down is the finger until it lifts. `share` is of the window's
    /// size.
    void point(Engine& engine, Pointer pointer, Phase phase, Vec2 share) {
        if (isDown_ ? pointer != pointer_ : phase != Phase::began) return;
        pointer_ = pointer;
        isDown_ = phase != Phase::ended;

        const Size pixels = renderer_.pixels();
        const Vec2 pixel{share.x * pixels.width, share.y * pixels.height};
        engine.touch({phase, renderer_.letterbox().undo(pixel)});
    }

    SdlSubsystem video_{SDL_INIT_VIDEO, "cannot open a window"};
    SdlPointer<SDL_Window> window_;
    SdlPointer<SDL_Renderer> target_ = rendererFor(*window_);  // None where the CPU paints.
    Renderer renderer_ = target_ ? Renderer(*target_) : Renderer(*window_);

    Pointer pointer_;
    bool isDown_ = false;
    bool isMinimised_ = false;
    bool isOpen_ = true;
    long framesShown_ = 0;
};

Window::Window(const WindowOptions& options) : desktop_(std::make_unique<Desktop>(options)) {}

Window::~Window() = default;

void Window::run(Engine& engine) { desktop_->run(engine); }

bool Window::draw(const Stage& stage, float blend) { return desktop_->draw(stage, blend); }

Renderer& Window::renderer() { return desktop_->renderer(); }

long Window::framesShown() const { return desktop_->framesShown(); }

Size firstWindowSize(Size usable) {
    // Room for the frame and title bar that a window manager puts around it.
    const float scale =
        std::clamp(std::min((usable.width - 32) / firstWidth, (usable.height - 64) / firstHeight),
                   leastScale, 1.0F);
    return {std::floor(firstWidth * scale), std::floor(firstHeight * scale)};
}

}  // namespace gullywump
