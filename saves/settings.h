#pragma once

#include <functional>
#include <iosfwd>
#include <optional>

#include "saves/settings_database.h"

namespace gullywump {

/// Everything that the game remembers between launches, by key. Keys ignore letter case: they are
/// stored upper-cased, and a stored row of another spelling is read under the game's own, and
/// merged with it by the key's rule (the mirror alone keeps exact keys).
///
/// It never fails its callers. Each key keeps a rule, whatever call saved it, by which what the
/// game knows merges with what the file holds: progress (the keys that `holdsProgress` names, a
/// level's unlock and a high score) only rises; an option or the screen to resume is the latest
/// choice that this run saved, unless another copy of the game saved one since; what this run only
/// read fills a gap. So every store that the game meets, after a lock, a rename over it or a
/// deletion, is given everything merged and can only gain.
///
/// Progress is kept a second time beside the store, apart from its format, in a copy that any one
/// damaged byte fails (`progress_copy.h`): read at launch, it raises again what the store lost.
///
/// A store that another program holds is waited for half a second at a save; what it could not
/// take is kept in memory, said once, and goes with the next save. A file that is no plain file is
/// set aside and a fresh one begun. A damaged one is set aside once a fresh one, holding what could
/// be read of it, is on disk. A file that cannot be read or written is left alone while the game
/// plays on from memory, which it says once a spell of trouble.
class Settings {
public:
    using Value = SettingValue;
    /// Hears, in the game's own words, that saving is in trouble (once, until a save works again)
    /// or that a damaged file was set aside.
    using TellPlayer = std::function<void(const std::string& title, const std::string& message)>;

    Settings(Path file, std::ostream& console, ProgressKeys holdsProgress,
             TellPlayer tellPlayer = {});
    /// The last save: see saveAtQuit. Up to five seconds, while another program holds the store.
    ~Settings() { saveAtQuit(); }

    std::optional<Value> loadVar(const std::string& key) const;

    /// The stored number, or the one that a stored text spells.
    std::optional<double> loadNumber(const std::string& key) const;
    /// The stored number as an unlock or a score: none where any progress would replace it.
    std::optional<double> loadProgress(const std::string& key) const;

    /// Switches are stored as numbers, and only 1 is on.
    bool isOn(const std::string& key) const { return loadVar(key) == Value(1.0); }

    /// A level's unlock is open at 1 or more. A win's 1 rises over anything else, so nothing that
    /// it cannot rise over, a 2 or the text "1" say, is shut.
    bool isUnlocked(const std::string& key) const { return loadProgress(key) >= 1.0; }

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
    /// The rule that a value of the key keeps, when asked to keep `asked`: progress only rises,
    /// whatever call saved it.
    Overwrites keepingOf(const std::string& name, Overwrites asked) const;
    bool connect();
    /// Opens the store and merges into it what the game knows. May throw DatabaseError.
    void openMerged();
    bool setAsideStranger();
    bool startAfresh(const DatabaseError& damage);
    /// Whether the choices that this run saved stand over what a store holds, as over one met
    /// anew, or give way to another copy's, saved since into a store that this run knows.
    enum class OwnChoices { stand, giveWay };
    /// Each row that the game knows, with its rule.
    SettingWrites everythingKnown(OwnChoices ownChoices) const;
    /// Merges what the game knows into the stored rows, each by its rule, and answers what the
    /// store lacks of it.
    SettingWrites mergeInto(SettingRows& stored, const SettingWrites& known) const;
    /// Rows whose names differ from the game's own spelling only in letter case are taken under
    /// it: that spelling stands, and the others fill a gap or raise progress. They stay on disk.
    void foldLetterCase(SettingRows& stored) const;
    void flush();
    /// The last save: whatever store is under the name now takes everything that it lacks, even
    /// when nothing is unsaved, and a lock is waited for as long as a player waits for a game to
    /// close.
    void saveAtQuit();
    std::optional<DatabaseError> trySaving();
    std::optional<DatabaseError> write();
    std::optional<DatabaseError> writeEverything(SettingRows stored);
    void tellSetAside(bool carriedAny);
    /// Raises each row of progress in `rows` to what `by` holds.
    void raiseProgress(SettingRows& rows, const SettingRows& by) const;
    /// What the copy beside the store holds; nothing if it is missing, damaged or unreadable.
    std::optional<SettingRows> readProgressCopy();
    /// Writes the copy anew where the game knows more progress than it holds.
    void keepProgressCopy();
    void warnOnce(const DatabaseError& error);

    Path file_;
    std::ostream& console_;
    ProgressKeys holdsProgress_;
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
    /// What went wrong last, told or not.
    std::optional<DatabaseError> lastTrouble_;
    /// Trouble is not told while the last save tries again.
    bool isQuitting_ = false;
    /// The second place for progress, apart from the store, and what it holds on disk.
    Path progressCopy_;
    SettingRows copied_;
    /// It is there but cannot be read, so it may hold more than the game knows.
    bool isCopyUnreadable_ = false;
    /// A write of the copy failed: the disk holds less than the game knows, or a damaged copy.
    bool isCopyStale_ = false;
};

}  // namespace gullywump
