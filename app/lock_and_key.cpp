#include "app/lock_and_key.h"

#include "app/scene_names.h"

namespace gullywump {
namespace {

// Saved games have room for two more than exist, and never for fewer than they had.
constexpr int sitesInTable = jobSiteCount + 2;
static_assert(sitesInTable >= 10);

}  // namespace

bool LockAndKey::hasPlaceFor(const std::string& level) {
    for (int site = 1; site <= sitesInTable; ++site) {
        for (int number = 1; number <= levelsPerSite; ++number) {
            if (level == levelScene(site, number)) return true;
        }
    }
    return false;
}

void LockAndKey::loadLockAndKey() {
    for (int site = 1; site <= sitesInTable; ++site) {
        for (int level = 1; level <= levelsPerSite; ++level) {
            const std::string key = levelScene(site, level);
            if (!settings_.loadVar(key)) settings_.saveDefault(key, 0.0);
            unlocked_[key] = settings_.isUnlocked(key);
        }
    }
    unlocked_[levelScene(1, 1)] = true;
}

bool LockAndKey::isUnlocked(const std::string& level) const {
    // The store may only have been read after launch, or another copy of the game got further.
    return (unlocked_.contains(level) && unlocked_.at(level)) || settings_.isUnlocked(level);
}

void LockAndKey::unlock(const std::string& level) {
    unlocked_[level] = true;
    settings_.saveVar(level, 1.0);
}

}  // namespace gullywump
