#pragma once

#include <functional>
#include <iosfwd>
#include <optional>

#include "saves/settings_database.h"

namespace gullywump {

/// Everything that the game remembers between launches, by key. Keys ignore letter case.
///
/// It never fails its callers. Each key keeps a rule, whatever call saved it, by which what the
/// game knows merges with what the file holds: a level's unlock and a high score only rise; an
/// option or the screen to resume is the latest choice that this run saved, unless another copy of
/// the game saved one since; what this run only read fills a gap. So every store that the game
/// meets, after a lock, a rename over it or a deletion, is given everything merged and can only
/// gain.
///
/// A file that is no plain file is set aside and a fresh one begun. A damaged one is set aside
/// once a fresh one, holding what could be read of it, is on disk. A file that cannot be read or
/// written is left alone while the game plays on from memory, which it says once a spell of
/// trouble.
class Settings {
public:
    using Value = SettingValue;
    /// Hears, in the game's own words, that saving is in trouble (once, until a save works again)
    /// or that a damaged file was set aside.
    using TellPlayer = std::function<void(const std::string& title, const std::string& message)>;

    Settings(Path file, std::ostream& console, TellPlayer tellPlayer = {});
    /// A last try for whatever could not be saved.
    ~Settings() { flush(); }

    std::optional<Value> loadVar(const std::string& key) const;

    /// The stored number, or the one that a stored text spells.
    std::optional<double> loadNumber(const std::string& key) const;

    /// Switches are stored as numbers, and only 1 is on.
    bool isOn(const std::string& key) const { return loadVar(key) == Value(1.0); }

    /// On disk when it returns. Without a value, saves what the mirror holds for the key. Progress
    /// only rises by it.
    void saveVar(const std::string& key, std::optional<Value> value = {});

    /// Saves the value only where nothing is stored under the key, even by another copy of the
    /// game since this one read. Progress rises by it, as by any save.
    void saveDefault(const std::string& key, Value value);

    /// Saves the value only over a lower number, even one that another copy of the game stored
    /// since this one read.
    void saveBest(const std::string& key, Value value);

    /// Everything saved by `saves` reaches the disk as one transaction, even if it throws.
    void saveTogether(const std::function<void()>& saves);

    /// The mirror: what was saved or set in this run, under the exact key. It is not stored.
    std::optional<Value> getVar(const std::string& key) const;
    void setVar(const std::string& key, Value value) { mirror_[key] = std::move(value); }

private:
    void save(const std::string& key, Value value, Overwrites asked);
    bool connect();
    /// Opens the store and merges into it what the game knows. May throw DatabaseError.
    void openMerged();
    bool setAsideStranger();
    bool startAfresh(const DatabaseError& damage);
    SettingWrites everythingKnown(bool savedChoicesStand) const;
    void flush();
    std::optional<DatabaseError> write();
    std::optional<DatabaseError> writeEverything(SettingRows stored);
    void tellSetAside(bool carriedAny);
    void warnOnce(const DatabaseError& error);

    Path file_;
    std::ostream& console_;
    TellPlayer tellPlayer_;
    std::optional<SettingsDatabase> database_;
    /// What the game knows, by stored name.
    SettingRows rows_;
    /// What the store that is open has yet to take.
    SettingWrites unsaved_;
    /// The choices that this run saved, each with its rule, while no later one stands over it.
    SettingWrites ownWrites_;
    SettingRows mirror_;
    bool isGathering_ = false;
    /// Warned, and no save has worked since.
    bool isInTrouble_ = false;
};

}  // namespace gullywump
