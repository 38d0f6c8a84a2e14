#pragma once

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

namespace gullywump {

// Scene names are also keys in saved games, so they cannot change.

constexpr int jobSiteCount = 8;
constexpr int levelsPerSite = 8;

constexpr const char* homeScene = "scn_homepage";
constexpr const char* optionsScene = "scn_options";
constexpr const char* creditsScene = "scn_credits";
constexpr const char* closingScene = "scn_gameComplete";
constexpr const char* practicePoolScene = "scn_level1_test";

inline std::string jobSiteScene(int site) { return "scn_jobsite" + std::to_string(site) + "page"; }

constexpr std::string_view levelSceneStart = "scn_level";
constexpr std::string_view highScoreEnd = "_highscore";

inline std::string levelScene(int site, int level) {
    return std::string(levelSceneStart) + std::to_string(site) + '_' + std::to_string(level);
}

/// A level's high score, by its scene name.
inline std::string highScoreKey(const std::string& levelID) {
    return levelID + std::string(highScoreEnd);
}

/// Whether a key holds progress, which only rises: a level's unlock, which is its scene's name,
/// or its high score. Keys ignore letter case.
inline bool holdsProgress(std::string_view key) {
    const auto sameLetters = [](std::string_view one, std::string_view other) {
        return std::ranges::equal(one, other, [](unsigned char a, unsigned char b) {
            return std::tolower(a) == std::tolower(b);
        });
    };
    return (key.size() >= levelSceneStart.size() &&
            sameLetters(key.substr(0, levelSceneStart.size()), levelSceneStart)) ||
           (key.size() >= highScoreEnd.size() &&
            sameLetters(key.substr(key.size() - highScoreEnd.size()), highScoreEnd));
}

}  // namespace gullywump
