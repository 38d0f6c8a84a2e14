#pragma once

#include <map>
#include <string>

#include "saves/settings.h"

namespace gullywump {

/// Which levels the player may open, by scene name.
class LockAndKey {
public:
    explicit LockAndKey(Settings& settings) : settings_(settings) {}

    /// Whether the table, and so the saved game, has a place for this level.
    static bool hasPlaceFor(const std::string& level);

    /// Reads the table from the store, and stores every level that it lacks as locked.
    void loadLockAndKey();

    bool isUnlocked(const std::string& level) const;
    void unlock(const std::string& level);

private:
    Settings& settings_;
    std::map<std::string, bool> unlocked_;
};

}  // namespace gullywump
