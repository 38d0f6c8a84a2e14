#pragma once

#include <array>
#include <string>

namespace gullywump {

/// How a driver ended by a fault exits, so that it is told from one that failed of itself.
constexpr int endedByFault = 86;

constexpr const char* storeName = "settings.db";

/// A won level: its score, and the level that it unlocks.
struct Win {
    std::string level;
    int score;
    std::string next;
};
inline const std::array<Win, 2> wins = {{
    {"scn_level2_3", 1500, "scn_level2_4"},
    {"scn_level2_4", 900, "scn_level2_5"},
}};

constexpr const char* postPath = "me/feed";
inline const std::array<std::string, 2> posts = {"first post", "second post"};

/// A post, whole, as the outbox keeps it.
inline std::string outboxEntry(const std::string& message) {
    std::string entry = "POST ";
    entry += postPath;
    entry += "\nmessage: " + message;
    entry += "\npicture: \nlink: \n\n";
    return entry;
}

/// The launch counter, which is replaced whole: "1" before, then each of these.
constexpr const char* sideFileName = "crossRate.txt";
inline const std::array<std::string, 2> replacements = {"2", "3"};

}  // namespace gullywump
