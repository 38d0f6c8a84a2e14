#include "services/local_leaderboards.h"

#include <sstream>

namespace gullywump {

LocalLeaderboards::LocalLeaderboards(Engine& engine, std::vector<Board> boards)
    : engine_(engine), file_(engine.host.documentsFolder / "leaderboards.txt"),
      boards_(std::move(boards)) {}

void LocalLeaderboards::init(const LeaderboardAccount&) {
    std::istringstream lines(readFile(file_).value_or(""));
    int boardId = 0;
    for (std::int64_t score = 0; lines >> boardId >> score;) bestScores_[boardId] = score;
    isStarted_ = true;
}

void LocalLeaderboards::submit(int boardId, std::int64_t score) {
    if (!isStarted_ || score <= bestScores_[boardId]) return;
    bestScores_[boardId] = score;

    std::ostringstream lines;
    for (const auto& [id, best] : bestScores_) lines << id << ' ' << best << '\n';
    if (!replaceFile(file_, lines.str())) {
        engine_.host.console << "gullywump: cannot write " << file_.string() << '\n';
    }
}

void LocalLeaderboards::showLeaderboards() {
    if (!isStarted_) return;
    std::string table = "Best totals on this device";
    for (const Board& board : boards_) {
        table += '\n' + board.name + '\t' + std::to_string(bestScores_[board.id]);
    }
    engine_.alerts.show({.title = "Leaderboards", .message = table, .buttons = {"Close"}});
}

}  // namespace gullywump
