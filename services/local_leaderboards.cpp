#include "services/local_leaderboards.h"

#include <sstream>

#include "engine/core/parse_number.h"

namespace gullywump {
namespace {

constexpr std::size_t mostFileBytes = 4096;  // A hundred boards, where the game has eight.

/// One "board score" a line. A line that says anything else is skipped, and the rest still read.
std::map<int, std::int64_t> parseBestScores(const std::string& text) {
    std::map<int, std::int64_t> bestScores;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const auto space = line.find(' ');
        if (space == std::string::npos) continue;
        const auto boardId = parseNumber<int>(std::string_view(line).substr(0, space));
        const auto score = parseNumber<std::int64_t>(std::string_view(line).substr(space + 1));
        if (boardId && score) bestScores[*boardId] = std::max(bestScores[*boardId], *score);
    }
    return bestScores;
}

}  // namespace

LocalLeaderboards::LocalLeaderboards(Engine& engine, std::vector<Board> boards)
    : engine_(engine), file_(engine.host.documentsFolder / "leaderboards.txt"),
      boards_(std::move(boards)) {}

void LocalLeaderboards::init(const LeaderboardAccount&) {
    readBestScores();
    isStarted_ = true;
}

void LocalLeaderboards::readBestScores() {
    const auto text = readOwnFile(file_, mostFileBytes, engine_.host.console);
    for (const auto& [boardId, score] : parseBestScores(text.value_or(""))) {
        bestScores_[boardId] = std::max(bestScores_[boardId], score);
    }
}

void LocalLeaderboards::submit(int boardId, std::int64_t score) {
    if (!isStarted_ || (score <= bestScores_[boardId] && !hasUnsavedBest_)) return;
    // Another copy of the game may have done better since: a best on disk only ever rises.
    readBestScores();
    if (score <= bestScores_[boardId] && !hasUnsavedBest_) return;
    bestScores_[boardId] = std::max(bestScores_[boardId], score);

    std::ostringstream lines;
    for (const auto& [id, best] : bestScores_) lines << id << ' ' << best << '\n';
    hasUnsavedBest_ = !replaceFile(file_, lines.str());
    if (hasUnsavedBest_) {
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
