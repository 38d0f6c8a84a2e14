#include "app/settings.h"

#include <algorithm>
#include <ostream>
#include <utility>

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

}  // namespace

Settings::Settings(Path file, std::ostream& console, TellPlayer tellPlayer)
    : file_(std::move(file)), console_(console), tellPlayer_(std::move(tellPlayer)) {
    if (reconnect()) flush();  // What was carried out of a damaged file is written at once.
}

std::optional<SettingRows> Settings::connect(SettingRows& salvaged) {
    for (bool mayStartAfresh = true;; mayStartAfresh = false) {
        try {
            return database_.emplace(file_).readAll();
        } catch (const DatabaseError& error) {
            database_.reset();
            if (!mayStartAfresh || !error.isDamage) {
                warnOnce(error);
                return std::nullopt;
            }
            SettingRows readable = SettingsDatabase::salvage(file_);
            if (!setAside(error, readable)) {
                warnOnce(error);
                return std::nullopt;
            }
            salvaged = std::move(readable);
        }
    }
}

bool Settings::reconnect() {
    SettingRows salvaged;
    auto stored = connect(salvaged);
    if (!stored) {
        for (const auto& [name, value] : salvaged) rows_.try_emplace(name, value);
        return false;
    }
    // The store may have been replaced, emptied or unreadable until now, so it is read first and
    // then given all that the game knows, each value as it was saved.
    unsaved_.clear();
    const auto add = [&](const std::string& name, const SettingWrite& write) {
        if (!replaces(write.value, write.overwrites, lookUp(*stored, name))) return;
        (*stored)[name] = write.value;
        unsaved_[name] = write;
    };
    for (const auto& [name, value] : salvaged) add(name, {value, Overwrites::nothing});
    for (const auto& [name, write] : everythingKnown()) add(name, write);
    rows_ = std::move(*stored);
    return true;
}

SettingWrites Settings::everythingKnown() const {
    SettingWrites known;
    for (const auto& [name, value] : rows_) {
        // What this run read, or what another copy of the game saved since, gives way to the
        // store; what this run saved is saved again by its own rule.
        const auto own = ownWrites_.find(name);
        const bool isOwn = own != ownWrites_.end() && own->second.value == value;
        known[name] = isOwn ? own->second : SettingWrite{value, Overwrites::nothing};
    }
    return known;
}

bool Settings::setAside(const DatabaseError& damage, const SettingRows& carried) {
    std::error_code error;
    if (file_size(file_, error) == 0 || error) return false;  // Starting afresh would not help.
    if (!gullywump::setAside(file_, damage.what(), console_)) return false;
    if (tellPlayer_) {
        tellPlayer_("Saved game damaged",
                    carried.empty() ? "Your saved game was damaged and could not be read, so the "
                                      "game starts afresh. The damaged file is kept beside it."
                                    : "Your saved game was damaged. What could be read of it is "
                                      "carried into a fresh one, and the damaged file is kept "
                                      "beside it.");
    }
    return true;
}

void Settings::warnOnce(const DatabaseError& error) {
    if (std::exchange(hasWarned_, true)) return;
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

void Settings::save(const std::string& key, Value value, Overwrites overwrites) {
    setVar(key, value);
    const std::string name = upperCased(key);
    if (replaces(value, overwrites, loadVar(key))) {
        rows_[name] = value;
        ownWrites_[name] = {value, overwrites};
        unsaved_[name] = {std::move(value), overwrites};
    }
    flush();
}

void Settings::saveTogether(const std::function<void()>& saves) {
    isGathering_ = true;
    saves();
    isGathering_ = false;
    flush();
}

void Settings::flush() {
    if (isGathering_ || unsaved_.empty()) return;
    if (!database_ && !reconnect()) return;
    auto trouble = write();
    if (trouble && (trouble->isMoved || (trouble->isDamage && setAside(*trouble, rows_)))) {
        // Its name leads to another store now, or to none, which can take all that the game knows.
        database_.reset();
        if (!reconnect()) return;
        trouble = write();
    }
    if (trouble) {
        database_.reset();   // The next save opens it afresh, as it may have been replaced.
        warnOnce(*trouble);  // All that the game knows goes with the next save.
    }
}

std::optional<DatabaseError> Settings::write() {
    try {
        rows_ = database_->write(unsaved_);
        unsaved_.clear();
        return std::nullopt;
    } catch (const DatabaseError& error) {
        return error;
    }
}

}  // namespace gullywump
