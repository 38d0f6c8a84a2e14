#pragma once

#include "app/app.h"
#include "launch/scenes.h"
#include "level/scoring.h"
#include "services/house_adverts.h"
#include "services/local_leaderboards.h"
#include "services/local_outbox.h"

namespace gullywump {

/// The whole game, put together and started. Whoever owns it drives its engine.
class Game {
    Configuration configuration_;

public:
    Game(const Host& host, std::unique_ptr<Speaker> speaker, std::uint32_t seed);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    Engine engine;
    Scenes scenes{engine.host.dataFolder};
    // The board at each place in the list is that job site's.
    LocalLeaderboards leaderboards{engine, configuration_.boards, [this](std::size_t place) {
                                       return savedJobSiteTotal(app.settings,
                                                                static_cast<int>(place) + 1);
                                   }};
    LocalOutbox social{engine};
    HouseAdverts adverts{engine.stage};
    App app;
};

}  // namespace gullywump
