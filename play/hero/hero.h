#pragma once

#include <array>

#include "play/game_screen.h"
#include "play/hero/voice.h"

namespace gullywump {

class TentacleSegment;
class TentacleStrings;

constexpr const char* heroID = "blorbert";

/// Only an idle hero's tentacles grip.
enum class ActionStatus { idle, shooting, dropping };

/// Blorbert the jellyfish. He swims towards a finger held on the screen, and otherwise hovers on
/// his own pulse. A tap on his head drops what he holds; a drag from it aims a bubble shot.
/// Everything else is done by his tentacles, and each cut in them makes him weaker.
class Hero final : public GameObject {
public:
    Hero(GameScreen& screen, Vec2 at);

    /// The first segment of each, left to right.
    std::array<Handle<TentacleSegment>, 4> tentacles;
    Voice voice;

    /// As many as the HUD has icons for. He keeps no more.
    static constexpr int mostBubbles = 10;

    float strength = 36;         ///< The impulse of a stroke.
    Vec2 defaultMoves{0, -115};  ///< The force of his pulse.
    ActionStatus actionStatus = ActionStatus::idle;

    int numBubbles() const { return numBubbles_; }
    /// Frames of full thrust left.
    int rocketPower() const { return rocketPower_; }

    /// Up to `mostBubbles`, and the scene is told.
    void gainBubbles(int count);
    /// From the next touch on.
    void gainRocketPower(int frames) { rocketPower_ += frames; }

    void cleanupListeners() override;

private:
    enum class Thrust { none, swimming, rocketOn };

    void growTentacles();

    bool stageTouch(const Touch& touch);
    Vec2 strokeTowards(Vec2 screenPoint) const;
    void push(Vec2 impulse);

    bool touch(const Touch& touch);
    void startAiming();
    void aimAt(Vec2 screenPoint);
    void fireAt(Vec2 screenPoint);
    void stopAiming();
    void drop();
    void setBubbles(int count);

    void enterFrame() override;
    void swim();
    void pulse();
    void swingTentacles(float direction);
    void shedCutSegments();
    void leaveTrail();

    Image& dropGlow_;
    Handle<TentacleStrings> strings_;
    Handle<GameObject> glow_;
    Handle<GameObject> glowArrow_;
    Thrust thrust_ = Thrust::none;
    Vec2 rocketTarget_;
    int internalClock_ = 1;
    int spitBubble_ = 1;
    int numBubbles_ = 0;
    int rocketPower_ = 0;
};

Hero& newJellyFish(GameScreen& screen, Vec2 at);

}  // namespace gullywump
