/*
 * Runs the play field once a frame and does the work that game objects have put off. Contacts and
 * actors only set flags or queue requests; the frame step then removes, glues, unpins and spawns
 * in that fixed order, and does nothing while paused, so requests wait for the thaw. Closing the
 * screen flags and removes whatever is left, from the front backwards.
 */
#include "play/game_screen.h"

#include <utility>

#include "app/app.h"
#include "app/scene_names.h"
#include "play/culling.h"
#include "play/hero/hero.h"

namespace gullywump {
namespace {

constexpr Vec2 stillWater{0, 10};
constexpr float sightDistance = 4000;

bool isNearScreen(const GameObject& object, const Transform& toScreen) {
    const Vec2 origin = toScreen(object.position());
    return cullingArea.contains(origin) ||
           cullingArea.touches(Box::around(origin, toScreen(object.bounds()).size()));
}

void spawnAll(std::vector<SpawnRequest>& queue) {
    // The queue is emptied before the first call, so a spawn that queues another neither disturbs
    // this loop nor runs before the next frame.
    for (const SpawnRequest& spawn : std::exchange(queue, {})) spawn();
}

}  // namespace

GameScreen::GameScreen(PlayScene& owner, Music music)
    : Group(owner, {}), scene(owner), physics(*this, stillWater), music_(owner.app) {
    scene.gameScreen = *this;
    // Pieces that have flung each other out of the world end the level, not the game.
    physics.onBreakdown = [this](const PhysicsError& error) {
        scene.app.engine.host.console << "gullywump: " << scene.ID << ": " << error.what() << '\n';
        scene.app.director.changeScene(homeScene);
    };
    clock().everyFrame(*this, [this] { enterFrame(); });
    if (music == Music::on) music_.start();
}

int GameScreen::count(ActorType type) const {
    return static_cast<int>(std::ranges::count(objects(), type, &GameObject::actorType));
}

GameObject* GameScreen::nearest(ActorType type, Vec2 to) const {
    GameObject* best = nullptr;
    float bestDistance = sightDistance;
    for (GameObject& object : objects()) {
        if (object.actorType != type) continue;
        // Starting from `sightDistance`, the strict comparison leaves out anything 4000 away or
        // more, and keeps the first found of equals.
        if (const float away = distance(object.position(), to); away < bestDistance) {
            best = &object;
            bestDistance = away;
        }
    }
    return best;
}

void GameScreen::setCurrent(float sideways) { physics.setGravity({sideways, stillWater.y}); }

void GameScreen::pauseGame(bool pause) {
    Audio& audio = scene.app.engine.audio;
    if (pause) {
        freeze();
        audio.pause();
    } else {
        thaw();
        audio.resume();
    }
}

void GameScreen::freeze() {
    physics.pause();
    paused = true;
}

void GameScreen::thaw() {
    physics.start();
    paused = false;
}

void GameScreen::endGameMusicPlay() {
    music_.finish(*this, scene.hero ? &scene.hero->voice.finalTalk() : nullptr);
}

void GameScreen::cleanupListeners() {
    music_.stop();
    scene.app.engine.audio.discardPaused();
    freeze();  // So that nothing pops as it goes.
    while (!children().empty()) {
        GameObject& object = objects().back();
        // What was flagged earlier has released its listeners already, so it is only removed.
        if (!object.removeFlag) object.setRemovalFlag(true);
        object.removeSelf();
    }
}

void GameScreen::enterFrame() {
    if (paused) return;
    // Sweeping comes first, so that glueing finds the handles of removed objects empty. Unpinning
    // follows glueing, so that a grip asked for and cut within one frame is made and then removed;
    // the other way round it would outlive the cut.
    sweep();
    glue();
    unpin();
    spawnAll(actorsToAdd);
    spawnAll(propsToAdd);
}

void GameScreen::sweep() {
    const Transform view = toScreen();
    // Backwards, so that a removal shifts only places already visited. The index is signed, or it
    // could not pass below zero to end the loop.
    for (auto i = std::ssize(children()) - 1; i >= 0; --i) {
        GameObject& object = objects()[i];
        if (object.removeFlag) {
            object.removeSelf();
        } else {
            object.isVisible = !object.alwaysHidden && isNearScreen(object, view);
        }
    }
}

void GameScreen::glue() {
    for (const auto& [holder, held, anchor] : stuffNeedingGluing) {
        // A holder has one grip at most: a second request would overwrite the handle of the first
        // joint.
        if (!holder || holder->stickyJoint) continue;
        if (held) {
            holder->stickyJoint = physics.newPivot(*holder, *held, anchor);
        } else if (holder->stuck == Stuck::held) {
            holder->stuck = Stuck::free;  // What it reached for has gone.
        }
    }
    stuffNeedingGluing.clear();
}

void GameScreen::unpin() {
    for (const auto& [object, joint] : removeJoints) {
        // The request names a member, not a joint, so it takes whatever joint the object has by
        // now, even one made by `glue` a moment ago.
        if (object && !object->removeFlag) physics.remove((*object).*joint);
    }
    removeJoints.clear();
}

}  // namespace gullywump
