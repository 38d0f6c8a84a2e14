#include "level/scoring.h"

#include <ostream>

#include "app/scene_names.h"
#include "app/split.h"

namespace gullywump {
namespace {

/// To the nearest whole number, halves upward, and never below 0.
int bonus(double value) { return value > 0 ? static_cast<int>(std::floor(value + 0.5)) : 0; }

/// A stored value that is no score counts as missing.
std::optional<std::int64_t> loadHighScore(const Settings& settings, const std::string& key) {
    const auto number = settings.loadProgress(key);
    if (!number) return std::nullopt;
    return static_cast<std::int64_t>(*number);
}

}  // namespace

int ScoreSummary::timeBonus() const { return bonus(t / 3.0); }
int ScoreSummary::coralHeightBonus() const { return bonus(h * 2.0); }
int ScoreSummary::safetyBonus() const { return bonus(tc * 10.0); }

std::optional<std::int64_t> settleHighScore(App& app, const std::string& levelID, int total) {
    std::ostream& console = app.engine.host.console;
    const std::string key = highScoreKey(levelID);
    const auto before = loadHighScore(app.settings, key);
    if (before) {
        console << "Highscore found.." << *before << '\n';
    } else {
        console << "highscore not found... " << levelID << '\n';
    }
    if (before && total <= *before) return before;

    // As a best, whatever this copy read: another copy may have stored a better score since.
    app.settings.saveBest(key, std::to_string(total));
    return before;
}

void submitJobSiteTotal(App& app, const std::string& levelID) {
    std::ostream& console = app.engine.host.console;
    const auto pieces = split(levelID, '_');
    if (pieces.size() < 2) return;
    const std::string jobID = pieces[0] + '_' + pieces[1];
    console << "jobID is " << jobID << '\n';

    std::int64_t sum = 0;
    for (int level = 1; level <= levelsPerSite; ++level) {
        const std::string key = highScoreKey(jobID + '_' + std::to_string(level));
        if (const auto score = loadHighScore(app.settings, key)) {
            console << "highscore FOUND! " << key << '=' << *score << '\n';
            sum += *score;
        } else {
            console << "highscore not found... " << key << '\n';
        }
    }
    console << "Job Site Total Score: " << jobID << " = " << sum << '\n';

    int site = 0;
    for (const Board& board : app.configuration.boards) {
        if (levelScene(++site, 1) == jobID + "_1") app.services.leaderboards.submit(board.id, sum);
    }
}

std::int64_t savedJobSiteTotal(const Settings& settings, int site) {
    std::int64_t sum = 0;
    for (int level = 1; level <= levelsPerSite; ++level) {
        sum += loadHighScore(settings, highScoreKey(levelScene(site, level))).value_or(0);
    }
    return sum;
}

std::optional<std::int64_t> keepJob(App& app, const std::string& levelID,
                                    const std::string& nextLevel, int total) {
    std::optional<std::int64_t> before;
    // Together, so that no kill between the two can keep the score and leave the next level shut.
    app.settings.saveTogether([&] {
        before = settleHighScore(app, levelID, total);
        app.lockAndKey.unlock(nextLevel);
    });
    submitJobSiteTotal(app, levelID);
    return before;
}

}  // namespace gullywump
