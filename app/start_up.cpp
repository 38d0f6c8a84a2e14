#include "app/start_up.h"

#include "app/full_screen.h"
#include "app/rating_prompt.h"
#include "app/scene_names.h"

namespace gullywump {
namespace {

constexpr Milliseconds splashTime = 5000ms;
constexpr int launchesPerRatingPrompt = 4;

constexpr const char* usualFont = "PussycatSnickers";
constexpr const char* androidFont = "mypussycat";

constexpr Box letterboxBars[] = {
    {-30, -35, 510, 0}, {-30, 320, 510, 355}, {-50, -20, -10, 340}, {490, -20, 540, 340}};

bool loadOption(Settings& settings, const char* key) {
    if (!settings.loadVar(key)) settings.saveDefault(key, 1.0);
    return settings.isOn(key);
}

Scene& newSplashScreen(Group& parent, App& app) {
    auto& scene = make<Scene>(parent, app, splashScene);
    newFullScreenPicture(scene, "splash.jpg");
    return scene;
}

/// Only these screens ever store themselves; anything else in the store is not to be trusted.
std::string sceneToResume(const Settings& settings) {
    const auto stored = settings.loadVar(resumeKey);
    for (int site = 1; site <= jobSiteCount; ++site) {
        if (stored == Settings::Value(jobSiteScene(site))) return jobSiteScene(site);
    }
    return stored == Settings::Value(closingScene) ? closingScene : homeScene;
}

void startApp(App& app) {
    if (app.isAndroid()) app.titlefont = androidFont;

    // A tool may have gone on to a scene of its own choosing. That is no launch by the player, and
    // a question put to him would take the touches that the tool goes on with.
    if (app.director.newscene() == splashScene) {
        const auto& links = app.configuration.links;
        offerRating(app.engine, launchesPerRatingPrompt,
                    app.isAndroid() ? links.androidStore : links.iosStore);
        app.director.changeScene(sceneToResume(app.settings));
    }

    const LeaderboardAccount& account = app.configuration.leaderboardAccount;
    if (!account.productKey.empty() && !account.productSecret.empty()) {
        app.services.leaderboards.init(account);
    }
}

}  // namespace

void startUp(App& app) {
    Stage& stage = app.engine.stage;
    for (const char* name : {usualFont, androidFont}) stage.fonts.add(name, displayFontFile());
    app.titlefont = usualFont;

    app.settings.saveTogether([&] {
        app.lockAndKey.loadLockAndKey();
        app.playMusicOption = loadOption(app.settings, playMusicKey);
        app.playVoicesOption = loadOption(app.settings, playVoicesKey);
    });

    app.director.show(splashScene, newSplashScreen);
    for (const Box& bar : letterboxBars) newRectangle(stage.content, bar, {.fill = black});
    app.engine.clock.after(app, splashTime, [&app] { startApp(app); });
}

}  // namespace gullywump
