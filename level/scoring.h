#pragma once

#include <optional>
#include <string>

#include "app/app.h"

namespace gullywump {

/// How a job went.
struct ScoreSummary {
    std::string title;
    int t = 0;    ///< Frames left of the time goal; negative once it has passed.
    float h = 0;  ///< The height of the highest coral.
    int tc = 0;   ///< The hero's limbs: 60 when he is whole.
    int mainscore = 0;
    std::optional<std::string> badge;  ///< Only from a job site's last level.

    int timeBonus() const;
    int coralHeightBonus() const;
    int safetyBonus() const;
    int total() const { return mainscore + timeBonus() + coralHeightBonus() + safetyBonus(); }
};

/// Stores the total if it is the level's best, and answers the best there was before.
std::optional<std::int64_t> settleHighScore(App& app, const std::string& levelID, int total);

/// Submits the sum of the high scores of the level's job site to that site's leaderboard.
void submitJobSiteTotal(App& app, const std::string& levelID);

/// The sum of the high scores that the saved game holds for the levels of a job site, from 1.
std::int64_t savedJobSiteTotal(const Settings& settings, int site);

/// What a finished job keeps: its high score and the next level's unlock, in one write, and then
/// its site's total. Answers the best there was before.
std::optional<std::int64_t> keepJob(App& app, const std::string& levelID,
                                    const std::string& nextLevel, int total);

}  // namespace gullywump
