#pragma once

#include "app/app.h"
#include "play/timed_script.h"

namespace gullywump {

class GameScreen;
class Hero;

/// A scene with a game screen in it, as the actors see it. Levels act on what the actors report;
/// the menus' showcases let it pass.
class PlayScene : public Scene {
public:
    using Scene::Scene;

    Handle<GameScreen> gameScreen;
    Handle<Hero> hero;
    TimedScript script;
    int timeCounter = 0;  ///< The last frame that the script has run.
    bool jobComplete = false;

    virtual void updateScore(int /*addPoints*/) {}
    /// The hero's `numBubbles` has changed.
    virtual void updateBubbleShot() {}
    /// A coral has grown.
    virtual void updateJobProgress() {}
    virtual void pauseGame() {}
    /// A sculpture has been filled, and wants to be seen whole.
    virtual void setView() {}
};

}  // namespace gullywump
