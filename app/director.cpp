/*
 * Swaps the scene under one root group, either at once or after a timed loading picture. A change
 * records the wanted name first, and loadScene later turns that name into a maker through the
 * registry. Old nodes are cleaned up and removed before the new scene is built.
 */
#include "app/director.h"

#include <ostream>

#include "app/app.h"
#include "app/fields.h"
#include "app/full_screen.h"
#include "app/scene_names.h"

namespace gullywump {
namespace {

constexpr Milliseconds loadingTime = 2000ms;

}  // namespace

Director::Director(App& app, Group& stage, SceneRegistry registry)
    : app_(app), root_(newGroup(stage)), registry_(std::move(registry)) {}

void Director::changeScene(const std::string& name, Loading loading) {
    newscene_ = name;
    // No scene means that a loading screen is up or nothing has been shown yet. Recording the name
    // is enough for the pending timer, which reads it only when it fires.
    if (!currentScene_) return;
    if (loading == Loading::skip) {
        loadScene();
    } else {
        removeAllChildren();
        newLoadingScreen();
    }
}

void Director::show(const std::string& name, const SceneMaker& maker) {
    newscene_ = name;
    removeAllChildren();
    currentScene_ = maker(root_, app_);
}

void Director::end() {
    if (currentScene_) currentScene_->cleanupListeners();
    currentScene_ = {};
}

void Director::removeAllChildren() {
    // Cleanup must come first, while the scene still exists.
    if (currentScene_) currentScene_->cleanupListeners();
    while (!root_.children().empty()) root_.children().back()->removeSelf();
}

void Director::newLoadingScreen() {
    Node& screen = newFullScreenPicture(root_, "loading.jpg");
    // The loading picture owns the timer, so a show that removes the picture also cancels the
    // pending load.
    root_.clock().after(screen, loadingTime, [this] { loadScene(); });
}

void Director::loadScene() {
    SceneMaker maker;
    try {
        maker = registry_(newscene_);
    } catch (const DataError& error) {
        // One bad level is no reason to end the game.
        app_.engine.host.console << "gullywump: " << error.what() << '\n';
        newscene_ = homeScene;
        // A failure here is not caught, so the home scene must load.
        maker = registry_(newscene_);
    }
    show(newscene_, maker);
}

}  // namespace gullywump
