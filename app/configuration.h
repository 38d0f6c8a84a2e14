#pragma once

#include <vector>

#include "engine/core/files.h"
#include "services/leaderboards.h"

namespace gullywump {

/// The values supplied with the build. configuration.toml explains each.
struct Configuration {
    struct Links {
        std::string androidStore;
        std::string iosStore;
        std::string storePage;
        std::string makerSite;
        std::string makerPage;
        std::string musicianPage;
        std::string gameCenterLeaderboard;
    };

    Links links;
    LeaderboardAccount leaderboardAccount;
    std::vector<Board> boards;  ///< By job site.
    std::string socialAppId;
    std::string advertAppId;
};

Configuration readConfiguration(const Path& file);

}  // namespace gullywump
