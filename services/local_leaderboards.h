#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/engine.h"
#include "services/leaderboards.h"

namespace gullywump {

/// Leaderboards of one. A board shows the best of three: the total that the saved game holds
/// for it, what was submitted to it in this run, and what an earlier version's leaderboards.txt
/// holds. It writes nothing, so that two copies of the game cannot undo each other's bests, and
/// no file of earlier versions is ever replaced with less.
class LocalLeaderboards final : public Leaderboards {
public:
    /// The total that the saved game holds for the board at this place in the list, from 0.
    using SavedTotal = std::function<std::int64_t(std::size_t place)>;

    LocalLeaderboards(Engine& engine, std::vector<Board> boards, SavedTotal savedTotal);

    void init(const LeaderboardAccount& account) override;
    void submit(int boardId, std::int64_t score) override;
    void showLeaderboards() override;

private:
    void raise(int boardId, std::int64_t score);

    Engine& engine_;
    std::vector<Board> boards_;
    SavedTotal savedTotal_;
    std::map<int, std::int64_t> bestScores_;  ///< Submitted, or held by the earlier file.
    bool isStarted_ = false;
};

}  // namespace gullywump
