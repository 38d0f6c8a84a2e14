#include "saves/settings.h"

#include <algorithm>
#include <ostream>
#include <utility>

#include "saves/beside_store.h"

namespace gullywump {
namespace {

std::string upperCased(std::string key) {
    std::ranges::transform(key, key.begin(), [](unsigned char c) { return std::toupper(c); });
    return key;
}

std::optional<SettingValue> lookUp(const SettingRows& rows, const std::string& key) {
    const auto row = rows.find(key);
    if (row == rows.end()) return std::nullopt;
    return row->second;
}

/// Merges what the game knows into the stored rows, each by its rule, and answers what the
/// store lacks of it.
SettingWrites mergeInto(SettingRows& stored, const SettingWrites& known) {
    SettingWrites lacking;
    for (const auto& [name, write] : known) {
        if (!replaces(write.value, write.overwrites, lookUp(stored, name))) continue;
        stored[name] = write.value;
        lacking[name] = write;
    }
    return lacking;
}

}  // namespace

Settings::Settings(Path file, std::ostream& console, TellPlayer tellPlayer)
    : file_(std::move(file)), console_(console), tellPlayer_(std::move(tellPlayer)) {
    connect();
}

bool Settings::connect() {
    database_.reset();
    std::error_code ignored;
    create_directories(file_.parent_path(), ignored);  // It may have gone while playing.
    if (isNoPlainFile(file_) && !setAsideStranger()) return false;
    if (!clearNamesBeside(file_, console_)) {
        warnOnce(DatabaseError("a file beside it is not a regular file, and cannot be moved aside",
                               false, "a file beside your saved game is not one that it can use"));
        return false;
    }
    removeLeftoverDrafts(file_);
    try {
        openMerged();
        return true;
    } catch (const DatabaseError& error) {
        database_.reset();
        if (error.isDamage) return startAfresh(error);
        warnOnce(error);
        return false;
    }
}

void Settings::openMerged() {
    SettingRows stored = database_.emplace(file_, [&] { claimJournal(file_, console_); }).readAll();
    // A store out of reach until now, or another one under the same name, can only gain.
    unsaved_ = mergeInto(stored, everythingKnown(true));
    rows_ = std::move(stored);
}

bool Settings::setAsideStranger() {
    if (gullywump::setAside(file_, "it is not a regular file", console_)) {
        tellSetAside(false);
        return true;
    }
    warnOnce(DatabaseError("it is not a regular file, and cannot be moved aside", false,
                           "your saved game is not a file that the game can read"));
    return false;
}

bool Settings::startAfresh(const DatabaseError& damage) {
    database_.reset();
    const std::optional<std::string> damaged = identityOf(file_);
    std::error_code error;
    if (file_size(file_, error) == 0 || error) {  // Starting afresh would not help.
        warnOnce(damage);
        return false;
    }
    SettingRows readable;
    try {
        readable = SettingsDatabase::salvage(file_);
    } catch (const DatabaseError& unreadable) {
        warnOnce(unreadable);  // The disk's trouble, not the file's: it is left as it is.
        return false;
    }
    const bool carriedAny = !readable.empty();
    mergeInto(readable, everythingKnown(true));
    rows_ = readable;  // Played on from memory, whatever the disk does.

    // The damaged file keeps its name until a fresh store holding all of it is on disk. Another
    // copy of the game may be repairing it too, so each drafts under a name of its own.
    const std::optional<Path> draft = makeDraft(file_);
    if (!draft) {
        warnOnce(damage);
        return false;
    }
    try {
        SettingsDatabase::create(*draft, readable);
    } catch (const DatabaseError& trouble) {
        removeDraft(*draft);
        warnOnce(trouble);
        return false;
    }
    // A copy that mended it first has put its fresh store there, which is merged into instead.
    const bool isMendedMeanwhile = identityOf(file_) != damaged;
    if (isMendedMeanwhile) {
        removeDraft(*draft);
    } else if (replaceKeepingAside(file_, *draft, damage.what(), console_)) {
        tellSetAside(carriedAny);
    } else {
        removeDraft(*draft);
        warnOnce(damage);
        return false;
    }
    try {
        openMerged();
        return true;
    } catch (const DatabaseError& failure) {
        database_.reset();
        warnOnce(failure);
        return false;
    }
}

SettingWrites Settings::everythingKnown(bool savedChoicesStand) const {
    SettingWrites known;
    for (const auto& [name, value] : rows_) {
        if (const auto unsaved = unsaved_.find(name); unsaved != unsaved_.end()) {
            known[name] = unsaved->second;
            continue;
        }
        const auto own = ownWrites_.find(name);
        const bool isOwn =
            savedChoicesStand && own != ownWrites_.end() && own->second.value == value;
        known[name] =
            isOwn ? own->second : SettingWrite{value, keepingOf(name, Overwrites::nothing)};
    }
    return known;
}

void Settings::tellSetAside(bool carriedAny) {
    if (!tellPlayer_) return;
    tellPlayer_("Saved game damaged",
                carriedAny ? "Your saved game was damaged. What could be read of it is carried "
                             "into a fresh one, and the damaged file is kept beside it."
                           : "Your saved game was damaged and could not be read, so the game "
                             "starts afresh. The damaged file is kept beside it.");
}

void Settings::warnOnce(const DatabaseError& error) {
    if (std::exchange(isInTrouble_, true)) return;
    console_ << "gullywump: cannot save to " << file_.string() << " (" << error.what()
             << "); playing on from memory\n";
    if (tellPlayer_) {
        tellPlayer_("Not saved",
                    "Your progress cannot be saved just now, because " + error.inPlainWords +
                        ". Play on: nothing is forgotten while the game runs, and it tries again "
                        "at every save.");
    }
}

std::optional<Settings::Value> Settings::loadVar(const std::string& key) const {
    return lookUp(rows_, upperCased(key));
}

std::optional<double> Settings::loadNumber(const std::string& key) const {
    const auto value = loadVar(key);
    if (!value) return std::nullopt;
    return numberIn(*value);
}

std::optional<Settings::Value> Settings::getVar(const std::string& key) const {
    return lookUp(mirror_, key);
}

void Settings::saveVar(const std::string& key, std::optional<Value> value) {
    if (!value) value = getVar(key);
    if (value) save(key, *value, Overwrites::anything);
}

void Settings::saveDefault(const std::string& key, Value value) {
    save(key, std::move(value), Overwrites::nothing);
}

void Settings::saveBest(const std::string& key, Value value) {
    save(key, std::move(value), Overwrites::lowerNumbers);
}

void Settings::save(const std::string& key, Value value, Overwrites asked) {
    setVar(key, value);
    const std::string name = upperCased(key);
    const SettingWrite write{std::move(value), keepingOf(name, asked)};
    if (asked != Overwrites::nothing) ownWrites_[name] = write;  // A default is nobody's choice.
    if (replaces(write.value, write.overwrites, loadVar(key))) {
        rows_[name] = write.value;
        unsaved_[name] = write;
    }
    flush();
}

void Settings::saveTogether(const std::function<void()>& saves) {
    const bool wasGathering = std::exchange(isGathering_, true);
    try {
        saves();
    } catch (...) {
        // What was saved before the throw still goes, and nothing later is held back.
        isGathering_ = wasGathering;
        flush();
        throw;
    }
    isGathering_ = wasGathering;
    flush();
}

void Settings::flush() {
    if (isGathering_ || unsaved_.empty()) return;
    if (!database_ && !connect()) return;
    auto trouble = write();
    if (trouble && (trouble->isMoved || trouble->isDamage)) {
        // Its name leads to another store now, or to none, which can take all that the game knows.
        const bool isConnected = trouble->isMoved ? connect() : startAfresh(*trouble);
        if (!isConnected) return;
        trouble = write();
    }
    if (!trouble) {
        isInTrouble_ = false;
        return;
    }
    if (!trouble->isPassing) database_.reset();  // The next save opens it afresh.
    warnOnce(*trouble);                          // All that the game knows goes with the next save.
}

std::optional<DatabaseError> Settings::write() {
    if (unsaved_.empty()) return std::nullopt;
    try {
        if (std::optional<SettingRows> changed = database_->begin())
            return writeEverything(*changed);
        SettingRows standing;
        for (const auto& [name, write] : unsaved_) {
            const auto stored = database_->read(name);
            if (replaces(write.value, write.overwrites, stored)) {
                database_->put(name, write.value);
            } else if (stored) {
                standing[name] = *stored;
            }
        }
        database_->commit();
        for (auto& [name, value] : standing) rows_[name] = std::move(value);
        unsaved_.clear();
        return std::nullopt;
    } catch (const DatabaseError& error) {
        database_->rollback();
        return error;
    }
}

std::optional<DatabaseError> Settings::writeEverything(SettingRows stored) {
    // Another program changed the store in place: it is merged into, as a store met anew is, but a
    // choice that this run saved before gives way to the later one.
    for (const auto& [name, write] : mergeInto(stored, everythingKnown(false)))
        database_->put(name, write.value);
    database_->commit();
    std::erase_if(ownWrites_, [&](const auto& own) {
        return !unsaved_.contains(own.first) && lookUp(stored, own.first) != own.second.value;
    });
    rows_ = std::move(stored);
    unsaved_.clear();
    return std::nullopt;
}

}  // namespace gullywump
