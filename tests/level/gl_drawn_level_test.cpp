/*
 * Draws one unchanged stage twice through SDL's GL renderer, in software and without a display,
 * and compares the two pictures pixel by pixel. It skips itself where SDL offers no such renderer.
 */
#include <SDL2/SDL.h>

#include "app/scene_names.h"
#include "engine/display/renderer.h"
#include "engine/host/sdl.h"
#include "tests/support/test_game.h"

namespace gullywump {
namespace {

std::vector<Uint32> pixelsOf(SDL_Renderer& renderer, int width, int height) {
    std::vector<Uint32> pixels(static_cast<std::size_t>(width) * height);
    // The null rectangle asks for the whole target, so the buffer must hold width times height
    // pixels of four bytes each.
    SDL_RenderReadPixels(&renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width * 4);
    return pixels;
}

/// SDL's GL renderer binds a texture whose filter changes without telling its own record of what
/// is bound, so a frame that changed filters drew some pictures with others' pixels.
TEST(GlDrawnLevel, ItsFirstFrameIsDrawnAsAnyLater) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "Mesa's driver leaks when it is unloaded, which the leak checker would blame";
#endif
    // SDL chooses its video driver when the subsystem starts, so both variables must be set before
    // that.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    const SdlSubsystem video(SDL_INIT_VIDEO, "no video");
    constexpr int width = 960;
    constexpr int height = 640;
    const auto window =
        require(SDL_CreateWindow("Test", 0, 0, width, height, SDL_WINDOW_HIDDEN), "no window");
    const int opengl = [] {
        for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
            SDL_RendererInfo info{};
            SDL_GetRenderDriverInfo(i, &info);
            if (std::string_view(info.name) == "opengl") return i;
        }
        return -1;
    }();
    // SDL_CreateRenderer takes -1 to mean any driver that suits, so going on would test some other
    // renderer.
    if (opengl < 0) GTEST_SKIP() << "SDL has no GL renderer here";
    const auto target = require(SDL_CreateRenderer(window.get(), opengl, 0), "no GL renderer");

    TestGame game;
    game.scene(levelScene(4, 5));
    game.frames(120);
    Renderer renderer(*target);
    renderer.drawStage(game.game.engine.stage, 1);
    const auto first = pixelsOf(*target, width, height);
    renderer.forgetShown();
    renderer.drawStage(game.game.engine.stage, 1);
    const auto second = pixelsOf(*target, width, height);

    // Comparing the index of the first difference makes a failure tell where it is: 1930 would be
    // row 2, column 10 of a picture 960 wide.
    EXPECT_EQ(std::ranges::mismatch(first, second).in1 - first.begin(),
              static_cast<long>(first.size()));
}

}  // namespace
}  // namespace gullywump
