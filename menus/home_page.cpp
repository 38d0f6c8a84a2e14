/*
 * Builds the title menu and stores its ID under the resume key. The two main buttons are made at
 * the same point under the screen and slide up in turn, while the small icon buttons stand in
 * place at once. The start button goes straight to job site 1.
 */
#include <ostream>

#include "app/full_screen.h"
#include "app/scene_names.h"
#include "engine/display/transition.h"
#include "level/share_button.h"
#include "menus/menus.h"
#include "menus/widgets.h"

namespace gullywump {
namespace {

constexpr Vec2 belowScreen{320, 400};
constexpr Milliseconds slideTime = 500ms;

void addMainButtons(Scene& page) {
    App& app = page.app;
    const auto startPlaying = [&app] {
        app.engine.host.console << "start button pressed\n";
        app.director.changeScene(jobSiteScene(1), Loading::skip);
    };
    Node& play =
        newButton(page, {.picture = "Bplay_off.png", .at = belowScreen, .onRelease = startPlaying});
    Node& options = newButton(
        page,
        {.picture = "Boptions_off.png", .at = belowScreen, .onRelease = goTo(app, optionsScene)});

    // Runs when the play button has arrived, so the options button starts to rise after 500 ms and
    // is in place after about 1000 ms.
    const auto bringOptions = [&options] {
        transition(options, {.time = slideTime, .position = Vec2{320, 290}});
    };
    transition(play, {.time = slideTime, .position = Vec2{320, 230}, .onComplete = bringOptions});
}

void addGameCenterButton(Scene& page, Vec2 at) {
    const auto open = [&app = page.app] {
        const std::string& name = app.configuration.links.gameCenterLeaderboard;
        // The name is read at the press; an empty one makes the button do nothing.
        if (!name.empty()) app.engine.openUrl("gamecenter:leaderboards:" + name);
    };
    newButton(page, {.picture = "icon-gc.png", .at = at, .onRelease = open});
}

}  // namespace

Scene& newHomePage(Group& parent, App& app) {
    auto& page = make<Scene>(parent, app, homeScene);
    newFullScreenPicture(page, "home_bg.jpg");
    app.settings.saveVar(resumeKey, page.ID);
    addMainButtons(page);
    newShareButton(page, app, {.at = {25, 25}});
    newLeaderboardButton(page, {67, 25});
    if (!app.isAndroid()) addGameCenterButton(page, {109, 25});
    return page;
}

}  // namespace gullywump
