#pragma once

#include "app/configuration.h"
#include "app/director.h"
#include "app/lock_and_key.h"
#include "app/scene_names.h"
#include "engine/display/text.h"
#include "engine/engine.h"
#include "saves/settings.h"
#include "services/adverts.h"
#include "services/leaderboards.h"
#include "services/social_network.h"

namespace gullywump {

// Keys in the settings store.
constexpr const char* playMusicKey = "playMusicOption";
constexpr const char* playVoicesKey = "playVoicesOption";
constexpr const char* resumeKey = "lastLoadedScreen";

struct Services {
    Leaderboards& leaderboards;
    SocialNetwork& social;
    Adverts& adverts;
};

/// Everything that outlives a scene. It holds all that the game keeps, so two games can live in
/// one process; the painter's switch for its wider lanes is the one global.
struct App : Tracked {
    App(Engine& engine, Configuration configuration, Services services, SceneRegistry registry);

    Engine& engine;
    const Configuration configuration;
    Services services;
    Director director;

    bool facebookSignedIn = false;
    bool postToFacebook = false;  ///< The player has agreed to posts without being asked again.

    const Sound& popSound = engine.audio.loadSound("pop.wav");
    const Sound& dingSound = engine.audio.loadSound("ding.wav");
    const Sound& captureSound = engine.audio.loadSound("capturebubble.wav");
    const Sound& snipSound = engine.audio.loadSound("snips.wav");

    Settings settings{engine.host.documentsFolder / "settings.db", engine.host.console,
                      holdsProgress,
                      [&engine = engine](const std::string& title, const std::string& message) {
                          engine.alerts.tell(title, engine.host.withFolderTrouble(message));
                      }};
    LockAndKey lockAndKey{settings};
    bool playMusicOption = true;
    bool playVoicesOption = true;

    std::string titlefont;

    bool isAndroid() const { return engine.host.platformName == "Android"; }

    /// White, in the title font.
    TextStyle lettering(float size, Anchor anchor = anchor::centre) const {
        return {.font = titlefont, .size = size, .anchor = anchor};
    }
};

inline App::App(Engine& machinery, Configuration values, Services outside, SceneRegistry registry)
    : engine(machinery), configuration(std::move(values)), services(outside),
      director(*this, engine.stage.content, std::move(registry)) {}

}  // namespace gullywump
