#pragma once

#include <functional>
#include <iosfwd>
#include <optional>

#include "app/settings_database.h"

namespace gullywump {

/// Everything that the game remembers between launches, by key. Keys ignore letter case.
///
/// It never fails its callers. A damaged file is set aside and a new one begun; if the file is
/// locked or cannot be written, it is left alone and the game plays on from memory.
class Settings {
public:
    using Value = SettingValue;

    Settings(Path file, std::ostream& console);
    /// A last try for whatever could not be saved.
    ~Settings() { flush(); }

    std::optional<Value> loadVar(const std::string& key) const;

    /// The stored number, or the one that a stored text spells.
    std::optional<double> loadNumber(const std::string& key) const;

    /// Switches are stored as numbers, and only 1 is on.
    bool isOn(const std::string& key) const { return loadVar(key) == Value(1.0); }

    /// On disk when it returns. Without a value, saves what the mirror holds for the key.
    void saveVar(const std::string& key, std::optional<Value> value = {});

    /// Everything saved by `saves` reaches the disk as one transaction.
    void saveTogether(const std::function<void()>& saves);

    /// The mirror: what was saved or set in this run, under the exact key. It is not stored.
    std::optional<Value> getVar(const std::string& key) const;
    void setVar(const std::string& key, Value value) { mirror_[key] = std::move(value); }

private:
    void open();
    bool setAside(const DatabaseError& damage);
    void flush();
    void warnOnce(const DatabaseError& error);

    Path file_;
    std::ostream& console_;
    std::optional<SettingsDatabase> database_;
    SettingRows rows_;
    SettingRows unsaved_;
    SettingRows mirror_;
    bool isGathering_ = false;
    bool hasWarned_ = false;
};

}  // namespace gullywump
