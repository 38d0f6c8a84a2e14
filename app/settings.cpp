#include "app/settings.h"

#include <algorithm>
#include <cmath>
#include <ostream>
#include <utility>

#include "engine/core/parse_number.h"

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

Settings::Settings(Path file, std::ostream& console) : file_(std::move(file)), console_(console) {
    open();
}

void Settings::open() {
    try {
        rows_ = database_.emplace(file_).readAll();
    } catch (const DatabaseError& error) {
        // What could not be read must never be written either: defaults would bury the progress.
        database_.reset();
        if (error.isDamage && setAside(error)) {
            open();
        } else {
            warnOnce(error);
        }
    }
}

bool Settings::setAside(const DatabaseError& damage) {
    std::error_code error;
    if (file_size(file_, error) == 0 || error) return false;  // Starting afresh would not help.

    Path refuge = Path(file_) += ".damaged";
    for (int n = 2; exists(refuge, error); ++n)
        refuge = Path(file_) += ".damaged" + std::to_string(n);
    rename(file_, refuge, error);
    if (error) return false;

    console_ << "gullywump: " << file_.string() << " is damaged (" << damage.what()
             << "); it is kept as " << refuge.filename().string()
             << " and the game starts afresh\n";
    return true;
}

void Settings::warnOnce(const DatabaseError& error) {
    if (std::exchange(hasWarned_, true)) return;
    console_ << "gullywump: cannot save to " << file_.string() << " (" << error.what()
             << "); playing on from memory\n";
}

std::optional<Settings::Value> Settings::loadVar(const std::string& key) const {
    return lookUp(rows_, upperCased(key));
}

std::optional<double> Settings::loadNumber(const std::string& key) const {
    const auto value = loadVar(key);
    if (!value) return std::nullopt;
    if (const auto* number = std::get_if<double>(&*value)) return *number;
    return parseNumber<double>(std::get<std::string>(*value));
}

std::optional<Settings::Value> Settings::getVar(const std::string& key) const {
    return lookUp(mirror_, key);
}

void Settings::saveVar(const std::string& key, std::optional<Value> value) {
    if (!value) value = getVar(key);
    if (!value) return;
    setVar(key, *value);
    if (loadVar(key) != value) {
        const std::string name = upperCased(key);
        rows_[name] = unsaved_[name] = *value;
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
    if (isGathering_ || !database_ || unsaved_.empty()) return;
    try {
        database_->write(unsaved_);
        unsaved_.clear();
    } catch (const DatabaseError& error) {
        warnOnce(error);  // They stay unsaved, to go with the next save.
    }
}

}  // namespace gullywump
