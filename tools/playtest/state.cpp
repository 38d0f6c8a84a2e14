/*
 * Gathers the game's present state into one JSON object. describe(driver) asks the driver and the
 * engine for each part and passes the larger ones to helpers. A helper given a null pointer
 * answers null, or an empty list for the captions, so the top-level keys are the same whatever
 * scene is on show. Positions and sizes go through tidy(), which keeps three decimals: 0.1f would
 * otherwise print as 0.10000000149011612.
 */
#include "tools/playtest/state.h"

#include "play/floating_text.h"
#include "play/hero/hero.h"

namespace gullywump {
namespace {

/// Without the digits that a float only gains by becoming a double.
double tidy(float value) { return std::round(static_cast<double>(value) * 1000) / 1000; }

Json describe(const Alert* alert) {
    if (alert == nullptr) return nullptr;
    // The library goes by the shape of the braces: a list of pairs that each begin with a string
    // becomes an object, not an array.
    return {{"title", alert->title}, {"message", alert->message}, {"buttons", alert->buttons}};
}

Json describe(const LevelScene* level) {
    if (level == nullptr) return nullptr;
    return {{"title", level->setup.title},
            {"coralGoal", level->setup.coralGoal},
            {"levelTimeGoal", level->setup.levelTimeGoal},
            {"nextLevel", level->setup.nextLevel},
            {"timeCounter", level->timeCounter},
            {"heroScore", level->heroScore},
            {"jobComplete", level->jobComplete}};
}

Json describe(const Hero* hero) {
    if (hero == nullptr) return nullptr;
    // Indexed by the value of actionStatus, so the names must follow the order of its enumerators,
    // and a new enumerator needs a name here.
    constexpr const char* statusNames[] = {"idle", "shooting", "dropping"};
    return {{"x", tidy(hero->x())},
            {"y", tidy(hero->y())},
            {"strength", tidy(hero->strength)},
            {"numBubbles", hero->numBubbles()},
            {"rocketPower", hero->rocketPower()},
            {"actionStatus", statusNames[static_cast<int>(hero->actionStatus)]},
            {"limbs", hero->countLimbs()}};
}

// stuck has three outcomes: null for Stuck::never, true for Stuck::held and false for anything
// else.
Json describe(const GameObject& object) {
    return {{"actorType", nameOf(object.actorType)},
            {"ID", object.ID},
            {"primaryImage", object.primaryImage},
            {"x", tidy(object.x())},
            {"y", tidy(object.y())},
            {"rotation", tidy(object.rotation())},
            {"stuck", object.stuck == Stuck::never ? Json() : Json(object.stuck == Stuck::held)}};
}

Json describeCaptions(const PlayScene* scene) {
    Json captions = Json::array();
    if (scene == nullptr) return captions;
    for (const TextOnShow& text : floatingTextsOnShow(*scene->gameScreen)) {
        const auto [width, height] = text.box.size();
        captions.push_back({{"caption", text.isCaption},
                            {"lines", text.lines},
                            {"x", tidy(text.box.left)},
                            {"y", tidy(text.box.top)},
                            {"width", tidy(width)},
                            {"height", tidy(height)},
                            {"alpha", tidy(text.alpha)}});
    }
    return captions;
}

Json describeWorld(const PlayScene* scene) {
    if (scene == nullptr) return nullptr;
    const GameScreen& screen = *scene->gameScreen;
    Json objects = Json::array();
    for (const GameObject& object : screen.objects()) {
        // Objects of type none are left out, so the list can be shorter than the screen's own.
        if (object.actorType != ActorType::none) objects.push_back(describe(object));
    }
    // Here x, y and scale are the placement of the screen itself, while the hero and the objects
    // report field coordinates, before that placement is applied. gravity becomes an array, since
    // its braces hold two plain numbers and no key.
    return {{"x", tidy(screen.x())},
            {"y", tidy(screen.y())},
            {"scale", tidy(screen.scale().x)},
            {"gravity", {tidy(screen.physics.gravity().x), tidy(screen.physics.gravity().y)}},
            {"paused", screen.paused},
            {"hero", describe(scene->hero.get())},
            {"objects", objects}};
}

}  // namespace

Json describe(const Driver& driver) {
    Json buttons = Json::array();
    for (const auto& [picture, at] : driver.buttons()) {
        buttons.push_back({{"picture", picture}, {"x", tidy(at.x)}, {"y", tidy(at.y)}});
    }
    const auto scene = driver.sceneName();
    // The name is absent while there is no current scene, and a default Json is null.
    return {{"scene", scene ? Json(*scene) : Json()},
            {"texts", driver.texts()},
            {"captions", describeCaptions(driver.playScene())},
            {"buttons", buttons},
            {"alert", describe(driver.game.engine.alerts.current())},
            {"notice", describe(driver.game.engine.alerts.notice())},
            {"sounds", driver.game.engine.audio.audible()},
            {"level", describe(driver.level())},
            {"world", describeWorld(driver.playScene())}};
}

}  // namespace gullywump
