#include "engine/host/window.h"

#include <SDL2/SDL.h>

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

}  // namespace
}  // namespace gullywump
