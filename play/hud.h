#pragma once

#include <array>

#include "play/count_up.h"
#include "play/hero/hero.h"
#include "play/play_scene.h"

namespace gullywump {

/// The heads-up display over a level: score, bubble shots, job progress, time and pause button.
class Hud : public Group {
public:
    explicit Hud(PlayScene& scene);

    /// One icon a shot, as far as they go.
    void updateBubbleShotCount(int count);
    /// The read-out counts up to the total. The progress bar only moves while it does.
    void updateScore(int total);
    void updateTimer(float fractionLeft);
    void updateJobProgress(float fractionDone) { jobTarget = std::min(fractionDone, 1.0F); }

    void cleanupListeners();

    std::array<Handle<Node>, Hero::mostBubbles> bubbleShotCount;
    Handle<Text> scoreText;
    Handle<Node> JobProgressFrame;
    Handle<Node> JobTimerFrame;
    Handle<Node> JobProgress;
    float jobTarget = 0;

private:
    void enterFrame();

    PlayScene& scene_;
    CountUp score_;
    Ticket counting_;
};

}  // namespace gullywump
