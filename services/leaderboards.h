#pragma once

#include <cstdint>
#include <string>

namespace gullywump {

struct LeaderboardAccount {
    std::string productKey;
    std::string productSecret;
    std::string displayName;
    std::string appId;
};

struct Board {
    int id = 0;
    std::string name;
};

/// A leaderboard service. Until it has been initialised it takes no score and shows nothing.
class Leaderboards {
public:
    virtual ~Leaderboards() = default;

    virtual void init(const LeaderboardAccount& account) = 0;
    virtual void submit(int boardId, std::int64_t score) = 0;
    virtual void showLeaderboards() = 0;
};

}  // namespace gullywump
