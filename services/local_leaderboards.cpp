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

LocalLeaderboards::LocalLeaderboards(Engine& engine, std::vector<Board> boards,
                                     SavedTotal savedTotal)
    : engine_(engine), boards_(std::move(boards)), savedTotal_(std::move(savedTotal)) {}

void LocalLeaderboards::init(const LeaderboardAccount&) {
    // Earlier versions kept the boards in a file of their own, which may hold bests that the
    // saved game has lost since. It is only ever read.
    const Path file = engine_.host.documentsFolder / "leaderboards.txt";
    const OwnFile earlier = readOwnFile(file, mostFileBytes, engine_.host.console);
    for (const auto& [boardId, score] : parseBestScores(earlier.content.value_or(""))) {
        raise(boardId, score);
    }
    isStarted_ = true;
}

void LocalLeaderboards::raise(int boardId, std::int64_t score) {
    bestScores_[boardId] = std::max(bestScores_[boardId], score);
}

void LocalLeaderboards::submit(int boardId, std::int64_t score) {
    if (isStarted_) raise(boardId, score);
}

void LocalLeaderboards::showLeaderboards() {
    if (!isStarted_) return;
    std::string table = "Best totals on this device";
    for (std::size_t place = 0; place < boards_.size(); ++place) {
        const Board& board = boards_[place];
        const std::int64_t best = std::max(bestScores_[board.id], savedTotal_(place));
        table += '\n' + board.name + '\t' + std::to_string(best);
    }
    engine_.alerts.show({.title = "Leaderboards", .message = table, .buttons = {"Close"}});
}

}  // namespace gullywump
