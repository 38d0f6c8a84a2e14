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
    rows_ = connect().value_or(SettingRows{});
}

std::optional<SettingRows> Settings::connect() {
    for (bool mayStartAfresh = true;; mayStartAfresh = false) {
        try {
            return database_.emplace(file_).readAll();
        } catch (const DatabaseError& error) {
            database_.reset();
            if (!mayStartAfresh || !error.isDamage || !setAside(error)) {
                warnOnce(error);
                return std::nullopt;
            }
        }
    }
}

bool Settings::reconnect() {
    auto stored = connect();
    if (!stored) return false;
    // What could not be read at launch is read now, and only then is anything written over it.
    for (const auto& [name, write] : unsaved_) {
        if (replaces(write.value, write.overwrites, lookUp(*stored, name)))
            (*stored)[name] = write.value;
    }
    rows_ = std::move(*stored);
    return true;
}

bool Settings::setAside(const DatabaseError& damage) {
    std::error_code error;
    if (file_size(file_, error) == 0 || error) return false;  // Starting afresh would not help.
    return gullywump::setAside(file_, damage.what(), console_);
}

void Settings::warnOnce(const DatabaseError& error) {
    if (std::exchange(hasWarned_, true)) return;
    console_ << "gullywump: cannot save to " << file_.string() << " (" << error.what()
             << "); playing on from memory\n";
    if (tellPlayer_) {
        tellPlayer_("Your progress cannot be saved just now, because " + error.inPlainWords +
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
    if (trouble && trouble->isDamage && setAside(*trouble)) {
        // It opens but takes nothing, so a fresh store takes everything that this one held.
        database_.reset();
        for (const auto& [name, value] : rows_) unsaved_[name] = {value, Overwrites::anything};
        if (!reconnect()) return;
        trouble = write();
    }
    if (trouble) warnOnce(*trouble);  // The rows stay unsaved, to go with the next save.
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
