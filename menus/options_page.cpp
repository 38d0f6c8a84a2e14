/*
 * Builds the options menu: two switches and two links, in rows 45 apart. A switch keeps the flag
 * in the app, the stored setting and the wording of its label in step, changing them together at
 * each press.
 */
#include "app/full_screen.h"
#include "app/scene_names.h"
#include "menus/menus.h"
#include "menus/widgets.h"

namespace gullywump {
namespace {

constexpr float rowX = 215;
constexpr float labelSize = 30;

void addSwitch(Scene& page, float y, const std::string& subject, bool& isOn, const char* key) {
    // The store may only have been read after launch, or another copy of the game changed it.
    isOn = page.app.settings.isOn(key);
    // Names what a press will do, so it reads "Turn Off Music" while music is on. It looks at the
    // flag afresh at each call.
    const auto wording = [&isOn, subject] { return (isOn ? "Turn Off " : "Turn On ") + subject; };
    // The page and the flag are held by reference and must outlive the button; the wording and the
    // key pointer are copied.
    newBubbleButton(page, {rowX, y}, wording(), labelSize, [=, &isOn, &page](Text& label) {
        isOn = !isOn;
        page.app.settings.saveVar(key, isOn ? 1.0 : 0.0);
        label.setText(wording());
    });
}

}  // namespace

Scene& newOptionsPage(Group& parent, App& app) {
    auto& page = make<Scene>(parent, app, optionsScene);
    newFullScreenPicture(page, "options_bg.jpg");
    addSwitch(page, 110, "Music", app.playMusicOption, playMusicKey);
    addSwitch(page, 155, "Voice", app.playVoicesOption, playVoicesKey);
    newBubbleButton(page, {rowX, 200}, "Credits", labelSize, goTo(app, creditsScene));
    newBubbleButton(page, {rowX, 245}, "Practice Pool", labelSize,
                    [&app](Text&) { app.director.changeScene(practicePoolScene); });
    newMainMenuButton(page);
    return page;
}

}  // namespace gullywump
