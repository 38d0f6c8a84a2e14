#include "engine/host/window.h"

#include <SDL2/SDL.h>

#include "engine/display/renderer.h"
#include "tests/support/test_game.h"

namespace gullywump {
namespace {

/// Points are on the 480 x 320 screen, which the window shows at twice that.
SDL_Event finger(Uint32 type, SDL_FingerID id, Vec2 at) {
    return {.tfinger = {.type = type, .fingerId = id, .x = at.x / 480, .y = at.y / 320}};
}

SDL_Event mouse(Uint32 type, Uint8 button, int x, int y) {
    return {.button = {.type = type, .button = button, .x = 2 * x, .y = 2 * y}};
}

TEST(Window, TheFirstPointerDownIsTheFingerUntilItLiftsOrIsInterrupted) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    TestGame game;
    Engine& engine = game.game.engine;
    Window window({.title = "Test", .icon = findDataFolder() / "assets/pictures/icon.png"});

    std::vector<std::string> heard;
    engine.stage.finger.listen(engine.stage, [&](const Touch& touch) {
        constexpr const char* phases[] = {"began ", "moved ", "ended "};
        heard.push_back(phases[static_cast<int>(touch.phase)] +
                        std::to_string(std::lround(touch.at.x)) + (touch.isInterrupted ? "!" : ""));
        return true;
    });

    for (SDL_Event event : {
             mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 1, 100),
             finger(SDL_FINGERDOWN, 7, {120, 100}),
             finger(SDL_FINGERDOWN, 8, {2, 100}),
             mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 3, 100),
             mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 3, 100),
             finger(SDL_FINGERMOTION, 7, {130, 100}),
             finger(SDL_FINGERUP, 7, {140, 100}),
             finger(SDL_FINGERUP, 8, {2, 100}),
             mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 300, 100),
             SDL_Event{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}},
             mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 4, 100),
             SDL_Event{.type = SDL_QUIT},
         }) {
        SDL_PushEvent(&event);
    }
    window.run(engine);

    EXPECT_THAT(heard, testing::ElementsAre("began 120", "moved 130", "ended 140", "began 300",
                                            "ended 300!"));
}

TEST(Window, OpensAtItsFirstSizeOrAsMuchOfItAsTheScreenHasRoomFor) {
    struct Case {
        Size usable;
        Size first;
    };
    for (const auto& [usable, first] : {
             Case{{1920, 1050}, {960, 640}}, Case{{1024, 768}, {960, 640}},
             Case{{800, 600}, {768, 512}},  // With room for the frame and title bar.
             Case{{640, 480}, {608, 405}}, Case{{1080, 1900}, {960, 640}},  // Upright.
             Case{{200, 120}, {240, 160}},  // Never below the least it may be made.
         }) {
        const Size size = firstWindowSize(usable);
        EXPECT_EQ(size.width, first.width) << usable.width << " x " << usable.height;
        EXPECT_EQ(size.height, first.height) << usable.width << " x " << usable.height;
    }
}

struct RendererChoice {
    const char* display;
    const char* named;  // By the player, in SDL_RENDER_DRIVER.
    bool isPainted;
};

class WindowRenderer : public testing::TestWithParam<RendererChoice> {};

/// Drawing through a graphics card that the CPU only emulates, be it Mesa's or SDL's own, costs
/// several times what painting costs, so the window paints unless the player names a renderer.
TEST_P(WindowRenderer, IsPaintedWhereTheGraphicsCardWouldBeEmulated) {
#ifdef __SANITIZE_ADDRESS__
    // Mesa's driver leaks when it is unloaded, which the leak checker cannot tell from ours.
    if (std::string_view(GetParam().display) == "offscreen") GTEST_SKIP();
#endif
    setenv("SDL_VIDEODRIVER", GetParam().display, 1);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);  // Even where the machine has a card.
    if (GetParam().named != nullptr) setenv("SDL_RENDER_DRIVER", GetParam().named, 1);
    Window window({.title = "Test", .icon = findDataFolder() / "assets/pictures/icon.png"});

    EXPECT_EQ(window.renderer().isPainted(), GetParam().isPainted);
    TestGame game;
    EXPECT_TRUE(window.draw(game.game.engine.stage, 1));
    unsetenv("SDL_RENDER_DRIVER");
}

INSTANTIATE_TEST_SUITE_P(Choices, WindowRenderer,
                         testing::Values(RendererChoice{"offscreen", nullptr, true},
                                         RendererChoice{"dummy", nullptr, true},
                                         RendererChoice{"dummy", "software", false}),
                         [](const testing::TestParamInfo<RendererChoice>& choice) {
                             return std::string(choice.param.display) + "_" +
                                    (choice.param.named != nullptr ? choice.param.named : "none");
                         });

}  // namespace
}  // namespace gullywump
