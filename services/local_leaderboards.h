#pragma once

#include <map>
#include <vector>

#include "engine/engine.h"
#include "services/leaderboards.h"

namespace gullywump {

/// Leaderboards of one: each board's best score, kept in the documents folder.
class LocalLeaderboards final : public Leaderboards {
public:
    LocalLeaderboards(Engine& engine, std::vector<Board> boards);

    void init(const LeaderboardAccount& account) override;
    void submit(int boardId, std::int64_t score) override;
    void showLeaderboards() override;

private:
    /// Raises each board's best to what the file holds.
    void readBestScores();

    Engine& engine_;
    Path file_;
    std::vector<Board> boards_;
    std::map<int, std::int64_t> bestScores_;
    bool isStarted_ = false;
    bool hasUnsavedBest_ = false;  // So the next submission writes it, whatever its score.
};

}  // namespace gullywump
