#include "launch/game.h"

#include "app/start_up.h"

namespace gullywump {

Game::Game(const Host& host, std::unique_ptr<Speaker> speaker, std::uint32_t seed)
    : configuration_(readConfiguration(host.dataFolder / "configuration.toml")),
      engine(host, std::move(speaker), seed),
      app(engine, configuration_, {leaderboards, social, adverts},
          [this](const std::string& name) { return scenes.find(name); }) {
    startUp(app);
}

// Before the saves close, so that a level whose score page was still to come keeps its job.
Game::~Game() { app.director.end(); }

}  // namespace gullywump
