#include "saves/settings.h"

#include <algorithm>
#include <ostream>
#include <thread>
#include <utility>

#include "saves/beside_store.h"
#include "saves/progress_copy.h"

namespace gullywump {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// As long as a player waits for a game to close. A save during play waits only a moment for
/// another program's lock, for the game stands still meanwhile, and what it could not write goes
/// with the next save.
constexpr auto lastSavePatience = 5s;
/// Between tries at quit that ended before their time, as a lock at opening the store does.
constexpr auto lastSavePause = 20ms;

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

void Settings::foldLetterCase(SettingRows& stored) const {
    for (auto row = stored.begin(); row != stored.end();) {
        const std::string name = upperCased(row->first);
        if (name == row->first) {
            ++row;
            continue;
        }
        // Upper-casing only lowers bytes, so the game's own spelling has been met already.
        const auto [kept, isNew] = stored.try_emplace(name, row->second);
        if (!isNew && replaces(row->second, keepingOf(name, Overwrites::nothing), kept->second))
            kept->second = row->second;
        row = stored.erase(row);
    }
}

SettingWrites Settings::mergeInto(SettingRows& stored, const SettingWrites& known) const {
    foldLetterCase(stored);
    SettingWrites lacking;
    for (const auto& [name, write] : known) {
        if (!replaces(write.value, write.overwrites, lookUp(stored, name))) continue;
        stored[name] = write.value;
        lacking[name] = write;
    }
    return lacking;
}

Settings::Settings(Path file, std::ostream& console, ProgressKeys holdsProgress,
                   TellPlayer tellPlayer)
    : file_(std::move(file)), console_(console), holdsProgress_(holdsProgress),
      tellPlayer_(std::move(tellPlayer)), progressCopy_(Path(file_) += ".progress") {
    // Whatever the store has lost or lowered since, as a damaged byte may, rises again from it.
    if (auto copied = readProgressCopy()) {
        copied_ = std::move(*copied);
        raiseProgress(rows_, copied_);
    }
    connect();
    keepProgressCopy();
}

void Settings::raiseProgress(SettingRows& rows, const SettingRows& by) const {
    for (const auto& [name, value] : by) {
        if (holdsProgress_(name) && replaces(value, Overwrites::lowerNumbers, lookUp(rows, name)))
            rows[name] = value;
    }
}

std::optional<SettingRows> Settings::readProgressCopy() {
    const OwnFile copy = readOwnFile(progressCopy_, mostProgressCopyBytes, console_);
    isCopyUnreadable_ = copy.isUnreadable;
    // Empty, it was made to hold a lock by a copy of the game that went before writing it.
    if (!copy.content || copy.content->empty()) return std::nullopt;
    std::optional<SettingRows> progress = progressInCopy(*copy.content);
    if (!progress && !std::exchange(isCopyStale_, true)) {
        console_ << "gullywump: " << progressCopy_.string()
                 << " is damaged, and is written anew from the saved game\n";
    }
    return progress;
}

void Settings::keepProgressCopy() {
    if (isCopyUnreadable_) return;  // It may hold more than the game knows, and is left alone.
    SettingRows progress = copied_;
    raiseProgress(progress, rows_);
    if (progress == copied_ && !isCopyStale_) return;
    // Another copy of the game may have written it since, with wins of its own.
    const auto withWhatIsWritten = [&](const std::optional<std::string>& written) {
        if (const auto rows = written ? progressInCopy(*written) : std::nullopt)
            raiseProgress(progress, *rows);
        return progressCopyText(progress);
    };
    if (!updateFile(progressCopy_, mostProgressCopyBytes, withWhatIsWritten)) {
        // Said once, until a write works again: the store holds what the game said it kept.
        if (!std::exchange(isCopyStale_, true))
            console_ << "gullywump: cannot write " << progressCopy_.string() << '\n';
        return;
    }
    isCopyStale_ = false;
    copied_ = std::move(progress);
}

bool Settings::connect() {
    database_.reset();
    std::error_code ignored;
    create_directories(file_.parent_path(), ignored);  // It may have gone while playing.
    if (isNoPlainFile(file_) && !setAsideStranger()) return false;
    if (!clearNamesBeside(file_, console_)) {
        warnOnce(DatabaseError("a file beside it is not a regular file, and cannot be moved aside",
                               DatabaseError::Fault::elsewhere,
                               "a file beside your saved game is not one that it can use"));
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
    unsaved_ = mergeInto(stored, everythingKnown(OwnChoices::stand));
    rows_ = std::move(stored);
}

bool Settings::setAsideStranger() {
    if (gullywump::setAside(file_, "it is not a regular file", console_)) {
        tellSetAside(!copied_.empty());
        return true;
    }
    warnOnce(DatabaseError("it is not a regular file, and cannot be moved aside",
                           DatabaseError::Fault::elsewhere,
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
    } catch (const DatabaseError& unread) {  // The disk failed, not the file: it is left alone.
        warnOnce(unread);
        return false;
    }
    const bool carriedAny = !readable.empty() || !copied_.empty();
    mergeInto(readable, everythingKnown(OwnChoices::stand));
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

SettingWrites Settings::everythingKnown(OwnChoices ownChoices) const {
    SettingWrites known;
    for (const auto& [name, value] : rows_) {
        if (const auto unsaved = unsaved_.find(name); unsaved != unsaved_.end()) {
            known[name] = unsaved->second;
            continue;
        }
        const auto own = ownWrites_.find(name);
        const bool isOwn = ownChoices == OwnChoices::stand && own != ownWrites_.end() &&
                           own->second.value == value;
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
    lastTrouble_ = error;
    if (isQuitting_ || std::exchange(isInTrouble_, true)) return;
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
    return numberSpelledBy(*value);
}

std::optional<double> Settings::loadProgress(const std::string& key) const {
    const auto value = loadVar(key);
    if (!value) return std::nullopt;
    return progressIn(*value);
}

Overwrites Settings::keepingOf(const std::string& name, Overwrites asked) const {
    return holdsProgress_(name) ? Overwrites::lowerNumbers : asked;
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
    if (const auto trouble = trySaving()) warnOnce(*trouble);  // All of it goes with the next save.
    keepProgressCopy();
}

void Settings::saveAtQuit() {
    isQuitting_ = true;
    const auto deadline = Clock::now() + lastSavePatience;
    std::optional<DatabaseError> trouble;
    while (true) {
        // A store renamed over this one, or a deletion, leaves nothing unsaved that shows it.
        if (database_ && database_->isMoved()) database_.reset();
        if (database_) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
            database_->waitForLocks(std::max(left, 1ms));
        }
        trouble = trySaving();
        if (!trouble || !trouble->isLocked || Clock::now() >= deadline) break;
        std::this_thread::sleep_for(lastSavePause);
    }
    isQuitting_ = false;
    keepProgressCopy();  // Even a win that the store would not take is kept there.
    if (!trouble) return;
    console_ << "gullywump: cannot save to " << file_.string() << " before quitting ("
             << trouble->what() << "); what this run has not saved is lost"
             << (isCopyStale_ || isCopyUnreadable_
                     ? std::string()
                     : ", but for its progress, which " + progressCopy_.filename().string() +
                           " keeps for the next launch")
             << '\n';
}

std::optional<DatabaseError> Settings::trySaving() {
    lastTrouble_.reset();
    const auto failed = [&] {
        return lastTrouble_.value_or(DatabaseError("it could not be opened",
                                                   DatabaseError::Fault::elsewhere,
                                                   "your saved game could not be opened"));
    };
    if (!database_ && !connect()) return failed();
    auto trouble = write();
    if (trouble && (trouble->isMoved || trouble->isDamage)) {
        // Its name leads to another store now, or to none, which can take all that the game knows.
        const bool isConnected = trouble->isMoved ? connect() : startAfresh(*trouble);
        if (!isConnected) return failed();
        trouble = write();
    }
    if (!trouble) {
        isInTrouble_ = false;
        return std::nullopt;
    }
    if (!trouble->isPassing) database_.reset();  // The next save opens it afresh.
    return trouble;
}

std::optional<DatabaseError> Settings::write() {
    try {
        database_->begin();
        if (database_->isChangedElsewhere()) return writeEverything(database_->rows());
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
    for (const auto& [name, write] : mergeInto(stored, everythingKnown(OwnChoices::giveWay)))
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
