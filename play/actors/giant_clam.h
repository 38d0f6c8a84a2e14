#pragma once

#include "play/game_screen.h"

namespace gullywump {

/// Lies open and harmless, then snaps shut for a while and cuts. Each clam keeps its own rhythm.
/// The object is the base; the two shells are its limbs.
class GiantClam final : public GameObject {
public:
    static constexpr int framesShut = 100;

    GiantClam(GameScreen& screen, Vec2 at);

    const int shutTime;  ///< Frames open, before it shuts.

private:
    void enterFrame() override;
    void become(ActorType type);

    Handle<GameObject> left_;
    Handle<GameObject> right_;
    int internalClock_ = 0;
};

GiantClam& newGiantClam(GameScreen& screen, Vec2 at);

}  // namespace gullywump
