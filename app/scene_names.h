#pragma once

#include <string>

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

inline std::string levelScene(int site, int level) {
    return "scn_level" + std::to_string(site) + '_' + std::to_string(level);
}

}  // namespace gullywump
