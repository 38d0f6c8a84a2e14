#pragma once

#include <ranges>

#include "play/game_object.h"
#include "play/level_music.h"

namespace gullywump {

/// A grip to be made: it becomes the holder's `stickyJoint`.
struct GlueRequest {
    Handle<GameObject> holder;
    Handle<GameObject> held;
    Vec2 anchor;
};

struct JointRemoval {
    Handle<GameObject> object;
    Handle<Pivot> GameObject::*joint;
};

/// A call of a constructor, put off until the next frame.
using SpawnRequest = std::function<void()>;

enum class Music { on, off };

/// The play field: the group that holds every game object, and the physics world they live in.
/// Once a frame it sweeps up what has been flagged, hides what is far off screen, and carries out
/// what contacts have asked for. Moving it is moving the camera.
///
/// Only game objects may be made in it.
class GameScreen : public Group {
public:
    /// Becomes the scene's `gameScreen`.
    explicit GameScreen(PlayScene& scene, Music music = Music::on);

    PlayScene& scene;
    World physics;
    bool paused = false;

    std::vector<GlueRequest> stuffNeedingGluing;
    std::vector<JointRemoval> removeJoints;
    std::vector<SpawnRequest> actorsToAdd;
    std::vector<SpawnRequest> propsToAdd;

    /// Back to front. Not to be walked while objects are made or reordered.
    auto objects() const {
        return children() | std::views::transform([](Node* node) -> GameObject& {
                   return *static_cast<GameObject*>(node);
               });
    }

    int count(ActorType type) const;

    /// The nearest of a kind within sight, or null. Of equals, the one further back.
    GameObject* nearest(ActorType type, Vec2 to) const;

    /// A current is gravity that leans: this much, to the right if positive.
    void setCurrent(float sideways);

    /// Physics, the actors and all sound.
    void pauseGame(bool pause);

    /// Physics and the actors, while sound plays on.
    void freeze();
    /// Physics and the actors again, while sound is left as it is.
    void thaw();

    /// The fanfare, and then the hero's closing line.
    void endGameMusicPlay();

    void cleanupListeners();

private:
    void enterFrame();
    void sweep();
    void glue();
    void unpin();

    LevelMusic music_;
};

}  // namespace gullywump
