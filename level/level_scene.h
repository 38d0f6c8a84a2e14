#pragma once

#include "level/level_setup.h"
#include "level/scoring.h"
#include "play/hud.h"
#include "props/background.h"

namespace gullywump {

/// The frame that every level is: background, play field and HUD, the clock and the camera, the
/// job's progress and its completion. Running out of time ends nothing, and only costs the bonus.
class LevelScene final : public PlayScene {
public:
    LevelScene(Group& parent, App& app, LevelSetup setup);

    const LevelSetup setup;
    int heroScore = 0;
    std::vector<Handle<GameObject>> placed;  ///< What each placement made.

    Hud& hud() const { return *hud_; }

    /// For variants: a last step of each tick, that is of each frame while the level is not paused.
    void everyTick(std::function<void()> step) { tickSteps_.push_back(std::move(step)); }
    void run(const std::vector<LevelStep>& steps);

    void updateScore(int addPoints) override;
    void updateBubbleShot() override;
    void updateJobProgress() override;

    /// Where the level has a fixed view: ends the ticks for good, and zooms out to it.
    void setView() override;

    // The buttons of the HUD and the overlays.
    void pauseGame() override;
    void continueLevel();
    void restartLevel() { app.director.changeScene(ID); }
    void showJobSite() { app.director.changeScene(setup.jobSite); }
    void loadNextLevel();

    void cleanupListeners() override;

private:
    void addBoundaries();
    void enterFrame();
    void finishJob();
    ScoreSummary summarize() const;
    void keepFinishedJob();

    Handle<Background> background_;
    Handle<Hud> hud_;
    Handle<Node> pausePage_;
    Ticket completion_;
    int completionLeft_ = 0;  ///< Frames of play until the score page.
    bool isLeaving_ = false;
    Ticket ticking_;
    std::vector<std::function<void()>> tickSteps_;
    int elapsedFrames_ = 0;
    float topCoralY_ = 500;
};

}  // namespace gullywump
