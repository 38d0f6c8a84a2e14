#pragma once

#include <functional>
#include <string>

#include "app/scene.h"

namespace gullywump {

/// Builds one scene, inside the given group.
using SceneMaker = std::function<Scene&(Group& parent, App& app)>;

/// Finds a scene's maker by its name. Throws if there is no such scene, or its file is faulty.
using SceneRegistry = std::function<SceneMaker(const std::string& name)>;

enum class Loading { show, skip };

/// Keeps one scene on show, and changes to the next at once or behind the loading screen.
class Director {
public:
    Director(App& app, Group& stage, SceneRegistry registry);

    /// Null while the loading screen is up.
    Scene* currentScene() const { return currentScene_.get(); }

    /// The name of the scene on show, or of the one that is being loaded.
    const std::string& newscene() const { return newscene_; }

    /// During loading, only changes which scene will come.
    void changeScene(const std::string& name, Loading loading = Loading::show);

    /// Replaces whatever is on show, the loading screen too, at once.
    void show(const std::string& name, const SceneMaker& maker);

    /// The game is closing: the scene on show cleans up as it would for a change, and so keeps
    /// what it would keep on leaving.
    void end();

private:
    void removeAllChildren();
    void newLoadingScreen();
    void loadScene();

    App& app_;
    Group& root_;
    SceneRegistry registry_;
    Handle<Scene> currentScene_;
    std::string newscene_;
};

}  // namespace gullywump
