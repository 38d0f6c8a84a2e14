/*
 * Builds the credits menu: a full-screen picture, two picture buttons that open addresses from the
 * app's configuration, and a button back to the main menu.
 */
#include "app/full_screen.h"
#include "app/scene_names.h"
#include "menus/menus.h"
#include "menus/widgets.h"

namespace gullywump {

Scene& newCreditsPage(Group& parent, App& app) {
    auto& page = make<Scene>(parent, app, creditsScene);
    newFullScreenPicture(page, "credits_bg.jpg");

    // The button outlives this call, so its action keeps its own copy of the address.
    const auto addLink = [&](std::string_view picture, Vec2 at, const std::string& address) {
        newButton(page, {.picture = picture, .at = at, .onRelease = [&app, address] {
                             app.engine.openUrl(address);
                         }});
    };
    addLink("Bfenwarble.png", {385, 215}, app.configuration.links.makerPage);
    addLink("Vedadore.png", {385, 270}, app.configuration.links.musicianPage);
    newMainMenuButton(page);
    return page;
}

}  // namespace gullywump
