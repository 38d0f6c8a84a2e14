#pragma once

#include <functional>
#include <iosfwd>
#include <optional>

#include "app/settings_database.h"

namespace gullywump {

/// Everything that the game remembers between launches, by key. Keys ignore letter case.
///
/// It never fails its callers. A damaged file is set aside and a new one begun with what could be
/// read of it. If the file is locked or cannot be written, the game plays on from memory, and
/// each save opens it afresh and gives it everything that the game knows.
class Settings {
public:
    using Value = SettingValue;
    /// Hears, in the game's own words, that saving is in trouble (once) or that a damaged file
    /// was set aside.
    using TellPlayer = std::function<void(const std::string& title, const std::string& message)>;

    Settings(Path file, std::ostream& console, TellPlayer tellPlayer = {});
    /// A last try for whatever could not be saved.
    ~Settings() { flush(); }

    std::optional<Value> loadVar(const std::string& key) const;

    /// The stored number, or the one that a stored text spells.
    std::optional<double> loadNumber(const std::string& key) const;

    /// Switches are stored as numbers, and only 1 is on.
    bool isOn(const std::string& key) const { return loadVar(key) == Value(1.0); }

    /// On disk when it returns. Without a value, saves what the mirror holds for the key.
    void saveVar(const std::string& key, std::optional<Value> value = {});

    /// Saves the value only where nothing is stored under the key, even by another copy of the
    /// game since this one read.
    void saveDefault(const std::string& key, Value value);

    /// Saves the value only over a lower number, even one that another copy of the game stored
    /// since this one read.
    void saveBest(const std::string& key, Value value);

    /// Everything saved by `saves` reaches the disk as one transaction.
    void saveTogether(const std::function<void()>& saves);

    /// The mirror: what was saved or set in this run, under the exact key. It is not stored.
    std::optional<Value> getVar(const std::string& key) const;
    void setVar(const std::string& key, Value value) { mirror_[key] = std::move(value); }

private:
    void save(const std::string& key, Value value, Overwrites overwrites);
    std::optional<SettingRows> connect(SettingRows& salvaged);
    bool reconnect();
    SettingWrites everythingKnown() const;
    bool setAside(const DatabaseError& damage, const SettingRows& salvaged);
    void flush();
    std::optional<DatabaseError> write();
    void warnOnce(const DatabaseError& error);

    Path file_;
    std::ostream& console_;
    TellPlayer tellPlayer_;
    std::optional<SettingsDatabase> database_;
    SettingRows rows_;
    SettingWrites unsaved_;
    /// The last save of each key in this run that changed what it held.
    SettingWrites ownWrites_;
    SettingRows mirror_;
    bool isGathering_ = false;
    bool hasWarned_ = false;
};

}  // namespace gullywump
