#include "level/level_scene.h"

#include "engine/display/transition.h"
#include "level/camera.h"
#include "level/pause_page.h"
#include "level/score_page.h"
#include "play/hero/hero.h"
#include "props/boundaries.h"

namespace gullywump {
namespace {

constexpr Vec2 backgroundPlace{175, 20};

constexpr std::pair<const char*, float> floorTiles[] = {{"seafloor1", -511},
                                                        {"seafloor2", 0},
                                                        {"seafloor3", 511},
                                                        {"seafloor3", -1022},
                                                        {"seafloor3", 1022}};
constexpr int waveCount = 10;
constexpr int wavePictures = 5;
constexpr float firstWaveX = -1100;
constexpr float waveSpacing = 300;

constexpr float timeIsUp = 0.001F;  // Of the timer bar.
constexpr float heightBaseline = 360;

constexpr Milliseconds zoomTime = 3000ms;
constexpr float zoomScale = 0.75F;

}  // namespace

LevelScene::LevelScene(Group& parent, App& owner, LevelSetup data)
    : PlayScene(parent, owner, data.ID), setup(std::move(data)) {
    app.lockAndKey.unlock(ID);

    // Ahead of the game screen's listener, which culls by where the camera has just gone.
    ticking_ = clock().everyFrame(*this, [this] { enterFrame(); });

    background_ = newBackground(*this, setup.backgroundSite, app.engine.random);
    background_->setPosition(backgroundPlace);
    auto& screen = make<GameScreen>(*this);
    hud_ = make<Hud>(*this);
    script = newScript(setup.captions, *this);

    run(setup.beforePlacements);
    for (const Placement& placement : setup.placements) {
        placed.emplace_back(placement.place(screen));
        if (placement.ID == heroID) hero = static_cast<Hero&>(*placed.back());
    }
    run(setup.afterPlacements);
    addBoundaries();
    updateBubbleShot();
}

void LevelScene::addBoundaries() {
    for (const auto& [name, x] : floorTiles)
        newSeafloor(*gameScreen, {x, setup.seafloorY}).ID = name;
    for (int i = 0; i < waveCount; ++i) {
        const float x = firstWaveX + waveSpacing * static_cast<float>(i);
        newSeawaves(*gameScreen, {x, setup.wavesY}, i % wavePictures + 1);
    }
    for (const Vec2 corner : levelWallCorners) newInvisibleWall(*gameScreen, corner, levelWallSize);
}

void LevelScene::run(const std::vector<LevelStep>& steps) {
    for (const LevelStep& step : steps) step(*this);
}

void LevelScene::enterFrame() {
    if (gameScreen->paused) return;
    const int left = setup.levelTimeGoal - elapsedFrames_;
    hud_->updateTimer(left > 0 ? static_cast<float>(left) / static_cast<float>(setup.levelTimeGoal)
                               : timeIsUp);
    script.run(++elapsedFrames_);
    const Vec2 cameraStep = followWithCamera(*gameScreen, *hero);
    timeCounter = elapsedFrames_;
    background_->moveLayers(cameraStep);
    for (const auto& step : tickSteps_) step();
}

void LevelScene::updateScore(int addPoints) {
    heroScore += addPoints;
    hud_->updateScore(heroScore);
}

void LevelScene::updateBubbleShot() { hud_->updateBubbleShotCount(hero->numBubbles()); }

void LevelScene::updateJobProgress() {
    int corals = 0;
    for (const GameObject& object : gameScreen->objects()) {
        if (object.actorType != ActorType::coralHead) continue;
        ++corals;
        topCoralY_ = std::min(topCoralY_, object.y());
    }
    hud_->updateJobProgress(static_cast<float>(corals) / static_cast<float>(setup.coralGoal));

    if (corals >= setup.coralGoal && !jobComplete) {
        jobComplete = true;
        gameScreen->endGameMusicPlay();
        completionLeft_ =
            static_cast<int>(std::chrono::ceil<Frames>(setup.completionDelay).count());
        // The delay counts only frames played, so a pause holds the score page back as it holds
        // the level's clock, and the page opens on the same ticks however long the player paused.
        completion_ = clock().repeat(Clock::Round::timers, *this, [this] {
            if (gameScreen->paused) return true;
            if (--completionLeft_ > 0) return true;
            finishJob();
            return false;
        });
    }
}

void LevelScene::finishJob() {
    gameScreen->freeze();
    if (isLeaving_) {
        keepJob(app, ID, setup.nextLevel, summarize().total());
    } else {
        make<ScorePage>(*this, summarize());
    }
}

ScoreSummary LevelScene::summarize() const {
    ScoreSummary summary{.title = setup.title,
                         .t = setup.levelTimeGoal - elapsedFrames_,
                         .h = heightBaseline - topCoralY_,
                         .tc = hero->countLimbs(),
                         .mainscore = heroScore};
    if (setup.siteFinal) summary.badge = setup.siteFinal->badge;
    return summary;
}

void LevelScene::keepFinishedJob() {
    // A player who leaves, or closes the game, before the score page opens keeps what the page
    // would show: the rest of the delay plays out at once, unseen and unheard, as though the
    // player had waited.
    if (!completion_.isRunning() || isLeaving_) return;
    isLeaving_ = true;
    app.engine.audio.pause();  // What it holds is dropped as the game screen goes.
    gameScreen->thaw();
    // A world that breaks down now has no level left to end.
    gameScreen->physics.onBreakdown = [](const PhysicsError&) {};
    clock().runAhead(
        std::max(completionLeft_, 1),
        [this](const Tracked& owner) {
            const auto* node = dynamic_cast<const Node*>(&owner);
            return node != nullptr && node->isWithin(*this);
        },
        [this] { return !completion_.isRunning(); });
    completion_.cancel();
}

void LevelScene::setView() {
    if (!setup.view) return;
    ticking_.cancel();
    transition(*gameScreen, {.time = zoomTime, .position = setup.view, .scale = zoomScale});
}

void LevelScene::pauseGame() {
    if (gameScreen->paused) return;
    gameScreen->pauseGame(true);
    pausePage_ = newPausePage(*this);
}

void LevelScene::continueLevel() {
    if (pausePage_) pausePage_->removeSelf();
    gameScreen->pauseGame(false);
}

void LevelScene::loadNextLevel() {
    app.director.changeScene(setup.siteFinal ? setup.siteFinal->finalScene : setup.nextLevel);
}

void LevelScene::cleanupListeners() {
    keepFinishedJob();
    gameScreen->cleanupListeners();
    hud_->cleanupListeners();
}

}  // namespace gullywump
