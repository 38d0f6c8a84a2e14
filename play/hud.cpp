/*
 * Lays out the read-outs over a level and keeps them up to date. Score and job progress are
 * animated together: `updateScore` sets the total and starts a frame callback, which steps the
 * number and the brown bar until the count is done. `updateJobProgress` merely stores a target, so
 * the bar does not move until a score update follows or a count is already running. The timer and
 * the bubble icons change at once.
 */
#include "play/hud.h"

#include "engine/display/button.h"
#include "engine/display/shapes.h"

namespace gullywump {
namespace {

constexpr Box barFrame{20, 300, 280, 315};
constexpr Box progressBar{23, 303, 277, 313};
constexpr Colour progressBrown{140, 76, 30};
// An empty bar needs about 50 frames to fill at this rate.
constexpr float progressPerFrame = 0.02F;
constexpr float emptyBar = 0.0001F;

constexpr Banner banner{.size = {320, 48}, .topLeft = {60, 3}, .refreshSeconds = 12};

}  // namespace

Hud::Hud(PlayScene& scene) : Group(scene, {}), scene_(scene) {
    App& app = scene.app;
    if (!app.configuration.advertAppId.empty()) {
        app.services.adverts.init("inmobi", app.configuration.advertAppId);
    }

    newImage(*this, "HUDbg.png", {.at = {240, 16}});
    newButton(*this, {.picture = "GUI_pause_off.png",
                      .pressedPicture = "GUI_pause_on.png",
                      .at = {23, 20},
                      .onRelease = [&scene] { scene.pauseGame(); }});
    Vec2 place{306, 308};
    for (auto& icon : bubbleShotCount) {
        place.x += 18;
        icon = newImage(*this, "GUI_bubble.png", {.at = place});
    }
    scoreText = newText(*this, "0", {440, 20}, app.lettering(30, anchor::right));

    JobProgressFrame =
        newRectangle(*this, barFrame, {.fill = white.faded(0.25F), .stroke = {white.faded(0.4F)}});
    // Anchored on the right, so that scaling leaves the right edge at 280 and draws the left one
    // in. With half the time left the frame spans 150 to 280.
    JobTimerFrame =
        newRectangle(*this, barFrame, {.stroke = {white, 1.5F}, .anchor = anchor::right});
    JobProgress = newRectangle(*this, progressBar, {.fill = progressBrown, .anchor = anchor::left});
    JobProgress->setScale({emptyBar, 1});

    app.services.adverts.show(banner);
}

void Hud::updateBubbleShotCount(int count) {
    // A count above `mostBubbles` shows the full row, and nought hides it.
    for (int i = 0; i < Hero::mostBubbles; ++i) bubbleShotCount[i]->isVisible = i < count;
}

void Hud::updateScore(int total) {
    score_.target = total;
    scene_.app.engine.audio.play(scene_.app.dingSound);
    // A score that arrives during a count just moves the target, and the callback already running
    // carries on towards it.
    if (!counting_.isRunning()) counting_ = clock().everyFrame(*this, [this] { enterFrame(); });
}

void Hud::updateTimer(float fractionLeft) { JobTimerFrame->setScale({fractionLeft, 1}); }

void Hud::enterFrame() {
    const bool isCounting = score_.step();
    // Cancelling does not leave the function: the rest of this call still writes the last number
    // and puts the bar on its target.
    if (!isCounting) counting_.cancel();
    scoreText->setText(std::to_string(score_.shown));

    const float progress = JobProgress->scale().x;
    const bool isOnItsWay = isCounting && progress < jobTarget;
    // Once the count ends, or the bar has reached its target, it is set to the target exactly.
    // From 0.49 towards 0.5 it first steps to 0.51, then settles at 0.5.
    JobProgress->setScale({isOnItsWay ? progress + progressPerFrame : jobTarget, 1});
}

void Hud::cleanupListeners() {
    counting_.cancel();
    scene_.app.services.adverts.hide();
}

}  // namespace gullywump
