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

}  // namespace gullywump
