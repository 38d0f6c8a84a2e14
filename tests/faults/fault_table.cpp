/*
 * Finds out what the game loses when a single system call goes wrong. An undisturbed run of the
 * driver program lists the calls a scene makes, and then each fitting pair of call and fault gets
 * a run of its own. Each run seeds a new folder, starts the driver with the fault layer preloaded,
 * gathers the claims it prints, and compares them with what is left on disk. The undisturbed run
 * stays first in the table's runs, which `loses` and `printed` both rely on.
 */
#include "tests/faults/fault_table.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <thread>

#include "app/scene_names.h"
#include "saves/settings.h"
#include "tests/faults/scenes.h"
#include "tools/playtest/temporary_folder.h"

// POSIX leaves it to the program to declare this. The driver inherits it, behind the settings
// added for the run.
extern char** environ;

namespace gullywump {
namespace {

/// No run of a driver takes near this long, unless it hangs.
constexpr int mostMilliseconds = 60'000;

// Tells whether striking this call with this fault is worth a run. `call` is the bare name, such
// as "pwrite", without the file that the log gives after it.
bool applies(Fault fault, const std::string& call) {
    const auto isOneOf = [&](std::initializer_list<const char*> names) {
        return std::ranges::any_of(names, [&](const char* name) { return call == name; });
    };
    switch (fault) {
        // A full disk stops only what would take room.
        case Fault::enospc: return !isOneOf({"open", "read", "pread", "unlink", "remove", "rmdir"});
        // Only calls that move a number of bytes can move fewer than asked.
        case Fault::shortWrite: return isOneOf({"read", "pread", "write", "pwrite", "sendfile"});
        case Fault::cutAtEnd: return false;  // It strikes no call.
        default: return true;
    }
}

/// What the player had won before the run, which every run must leave.
SettingRows earlierProgress() {
    SettingRows rows{{"LASTLOADEDSCREEN", "scn_homepage"}};
    for (int level = 1; level <= 8; ++level) {
        rows["SCN_LEVEL1_" + std::to_string(level)] = 1.0;
        // Level 3, for example, has a best of "300".
        rows["SCN_LEVEL1_" + std::to_string(level) + "_HIGHSCORE"] = std::to_string(100 * level);
    }
    for (int level = 1; level <= 3; ++level) rows["SCN_LEVEL2_" + std::to_string(level)] = 1.0;
    return rows;
}

/// Garbles the page of the store's index, so that the launch check fails and the rows, on the
/// table's own page, can all be salvaged.
void damageIndex(const Path& store) {
    sqlite3* connection = nullptr;
    sqlite3_open_v2(store.c_str(), &connection, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* query = nullptr;
    sqlite3_prepare_v2(connection,
                       "SELECT rootpage, (SELECT page_size FROM pragma_page_size) FROM "
                       "sqlite_schema WHERE type = 'index'",
                       -1, &query, nullptr);
    // The first index found is enough. Its root page and the page size tell which bytes to spoil.
    if (sqlite3_step(query) != SQLITE_ROW) throw std::runtime_error("the store has no index");
    const auto page = sqlite3_column_int64(query, 0);
    const auto pageSize = sqlite3_column_int64(query, 1);
    sqlite3_finalize(query);
    sqlite3_close(connection);

    // Opened for reading as well, since opening for output alone would empty the store.
    std::fstream file(store, std::ios::in | std::ios::out | std::ios::binary);
    // SQLite counts pages from 1, so page 3 of 4096 bytes starts at byte 8192.
    file.seekp((page - 1) * pageSize);
    file << std::string(pageSize, 'x');
}

/// The damaged store as it was seeded, beside the folder, for the game must keep it whole.
Path damagedCopy(const Path& folder) { return folder.parent_path() / "damaged-store"; }

// Lays out what the driver finds at its start. Both repairs begin as "win" does and then have
// their store damaged, so the same earlier progress must survive in all three.
void seed(const std::string& scene, const Path& folder) {
    if (scene == "win" || scene.starts_with("repair")) {
        SettingsDatabase::create(folder / storeName, earlierProgress());
        if (scene == "win") return;
        damageIndex(folder / storeName);
        // Copied after the damage and before the driver runs, as the measure for what the game
        // sets aside.
        copy_file(folder / storeName, damagedCopy(folder));
    } else if (scene == "post") {
        std::ofstream(folder / "outbox.txt") << outboxEntry("earlier post");
    } else {
        std::ofstream(folder / sideFileName) << "1";
    }
}

// Opens the store as a new launch would and asks for every number that was there before or was
// claimed since. Whatever is missing or too low is a loss.
std::vector<std::string> lostProgress(const Path& folder, const std::vector<std::string>& claims) {
    std::ostringstream console;
    const Settings fresh(folder / storeName, console, holdsProgress);
    const auto keeps = [&](const std::string& key, double least) {
        const auto number = fresh.loadNumber(key);
        // A higher number is no loss, since a later win may have raised it.
        return number && *number >= least;
    };
    std::vector<std::string> losses;
    int earlier = 0;
    int lostEarlier = 0;
    for (const auto& [key, value] : earlierProgress()) {
        const auto number = numberSpelledBy(value);
        // A row that spells no number, such as the last screen's name, is neither a win nor a
        // score.
        if (!number) continue;
        ++earlier;
        if (!keeps(key, *number)) ++lostEarlier;
    }
    if (lostEarlier > 0) {
        losses.push_back(std::to_string(lostEarlier) + " of " + std::to_string(earlier) +
                         " earlier wins and scores");
    }
    // Only the repair scenes have this copy, so the check passes over "win".
    if (const auto damaged = readFile(damagedCopy(folder))) {
        const auto isKeptWhole = [&](const auto& entry) {
            return entry.path().filename().string().starts_with(std::string(storeName) +
                                                                ".damaged") &&
                   readFile(entry.path()) == damaged;
        };
        // Looked for after the launch above, which may itself be the one to repair the store if
        // the driver was stopped before it could.
        if (std::ranges::none_of(std::filesystem::directory_iterator(folder), isKeptWhole))
            losses.push_back("the damaged store is not kept whole");
    }
    for (const std::string& claim : claims) {
        std::istringstream words(claim);
        std::string key;
        double value = 0;
        // From "kept NAME 300" this takes NAME and 300.
        words.ignore(5) >> key >> value;  // "kept "
        if (!keeps(key, value)) losses.push_back(key);
    }
    return losses;
}

/// A post is lost, kept twice or torn.
std::vector<std::string> lostPosts(const Path& folder, const std::vector<std::string>& claims) {
    // A missing outbox counts as an empty one, so every post that should be there is then lost.
    std::string content = readFile(folder / "outbox.txt").value_or("");
    std::vector<std::string> losses;
    std::vector<std::string> messages = {"earlier post"};
    messages.insert(messages.end(), posts.begin(), posts.end());
    for (const std::string& message : messages) {
        const std::string entry = outboxEntry(message);
        int copies = 0;
        // Each whole entry is cut out as it is counted. What remains at the end belongs to no
        // whole entry: after "earlier post" and half of another, the half is left and counts as
        // torn.
        for (auto at = content.find(entry); at != std::string::npos; at = content.find(entry)) {
            content.erase(at, entry.size());
            ++copies;
        }
        // The earlier post was there before the driver ran, so it must survive without a claim.
        const bool isClaimed = message == messages[0] ||
                               std::ranges::find(claims, "posted " + message) != claims.end();
        // A post that was never claimed may be missing, but even that one may not be there twice.
        if (copies == 0 && isClaimed) losses.push_back("lost " + message);
        if (copies > 1) losses.push_back(message + " " + std::to_string(copies) + " times");
    }
    if (!content.empty()) losses.push_back("torn post");
    return losses;
}

// The side file must hold the seeded "1" or one of the replacements, whole, and nothing older than
// the last one claimed.
std::vector<std::string> lostReplacements(const Path& folder,
                                          const std::vector<std::string>& claims) {
    const auto content = readFile(folder / sideFileName);
    if (!content) return {"side file gone"};
    const bool isWhole =
        *content == "1" || std::ranges::find(replacements, *content) != replacements.end();
    if (!isWhole) return {"torn side file"};
    // After "replaced 3", a content of "2" is a loss but "4" is not, as the driver may have been
    // stopped between replacing and claiming. The counts are compared as text, so they must sort
    // the same way as text and as numbers.
    if (!claims.empty() && *content < claims.back().substr(claims.back().find(' ') + 1))
        return {"lost " + claims.back()};
    return {};
}

std::vector<std::string> lossesAfter(const std::string& scene, const Path& folder,
                                     const std::vector<std::string>& claims) {
    if (scene == "post") return lostPosts(folder, claims);
    if (scene == "replace") return lostReplacements(folder, claims);
    return lostProgress(folder, claims);
}

// How one run of the driver went. `status` is as waitpid gives it, not yet an exit code, and
// `claims` holds the lines of output in order.
struct Child {
    int status = 0;
    bool hasHung = false;
    std::vector<std::string> claims;
};

/// Runs the driver with the fault layer beneath it, and gathers what it claims as it claims it.
Child runDriver(const std::string& scene, const Path& folder, const Path& log, long call,
                Fault fault) {
    // May be null. What it holds is added after the run's own option, so that it still applies.
    const char* sanitizing = getenv("ASAN_OPTIONS");
    std::vector<std::string> settings = {
        std::string("LD_PRELOAD=") + FAULT_LAYER,
        "FAULT_FOLDER=" + folder.string(),
        "FAULT_LOG=" + log.string(),
        "FAULT_CALL=" + std::to_string(call),
        std::string("FAULT_MODE=") + nameOf(fault),
        // The sanitizers' runtime would insist on coming first.
        "ASAN_OPTIONS=verify_asan_link_order=0:" + std::string(sanitizing ? sanitizing : ""),
    };
    // This setting is what sets the two repairs apart, as both the seeding and the driver treat
    // them alike.
    if (scene == "repair-by-copy") settings.emplace_back("FAULT_NO_LINKS=1");
    std::vector<char*> environment;
    // These pointers lead into the strings of `settings`, so nothing may be added to it from here
    // on.
    for (std::string& setting : settings) environment.push_back(setting.data());
    // The inherited variables come last, so that a search from the front finds the run's own
    // ASAN_OPTIONS before the inherited one.
    for (char** each = environ; *each != nullptr; ++each) environment.push_back(*each);
    environment.push_back(nullptr);

    int output[2];
    // Other threads start drivers at the same time. Without O_CLOEXEC those would inherit this
    // pipe's writing end, and the reading below would not end until they had exited too.
    if (pipe2(output, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The duplicate doesn't carry the close-on-exec flag, so the driver keeps it as its output.
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    // Beside the log and outside the game's folder, where it can't be taken for a file of the
    // game's.
    const std::string console = (log.parent_path() / "console.txt").string();
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, console.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // The arguments must be pointers to writable characters, hence the copies.
    std::string program = FAULT_DRIVER;
    std::string folderName = folder.string();
    std::string sceneName = scene;
    char* arguments[] = {program.data(), sceneName.data(), folderName.data(), nullptr};
    pid_t child = 0;
    const int spawned =
        posix_spawn(&child, program.c_str(), &actions, nullptr, arguments, environment.data());
    posix_spawn_file_actions_destroy(&actions);
    // The parent's own writing end has to go, or the pipe would never report its end.
    close(output[1]);
    if (spawned != 0) {
        close(output[0]);
        throw std::runtime_error("cannot run " + program);
    }

    Child ran;
    std::string heard;
    pollfd waiting{.fd = output[0], .events = POLLIN};
    char buffer[4096];
    // Starts at 1 only to enter the loop. Zero marks the end of the output and a negative number
    // an error, and both stop it.
    for (ssize_t got = 1; got > 0;) {
        // The limit is on each wait for output, not on the whole run, so a driver that keeps
        // talking isn't stopped.
        if (poll(&waiting, 1, mostMilliseconds) == 0) {
            ran.hasHung = true;
            kill(child, SIGKILL);
            break;
        }
        got = read(output[0], buffer, sizeof buffer);
        if (got > 0) heard.append(buffer, static_cast<std::size_t>(got));
    }
    close(output[0]);
    // Needed after a kill as well, so that no dead process is left behind. The claims made before
    // a hang still count.
    waitpid(child, &ran.status, 0);
    std::istringstream lines(heard);
    for (std::string line; std::getline(lines, line);) ran.claims.push_back(line);
    return ran;
}

/// The random part of a draft's name, a side file's or a repair's.
constexpr std::size_t draftDigits = 8;

/// Each call that the layer saw, as "NAME FILE", with the random part of a draft's name made one.
std::vector<std::string> callsIn(const Path& log) {
    std::vector<std::string> calls;
    std::ifstream lines(log);
    // The fields are split at white space, so a path in the log must not contain any.
    for (std::string number, name, path; lines >> number >> name >> path;) {
        // The folder differs from run to run, so only the file's own name can be compared.
        std::string file = Path(path).filename().string();
        for (const std::string_view mark : {".new-", ".fresh-"}) {
            const auto draft = file.find(mark);
            // For example, "side.new-4f09ab12" becomes "side.new-*". Otherwise no two runs would
            // list the same calls.
            if (draft != std::string::npos) file.replace(draft + mark.size(), draftDigits, "*");
        }
        calls.push_back(name + ' ' + file);
    }
    return calls;
}

/// A folder of the scene's own, seeded, with the log of the calls beside it.
struct Stage {
    explicit Stage(const std::string& scene) {
        create_directory(folder);
        seed(scene, folder);
    }

    // Declared first because the two paths below are made from it, and members are set up in this
    // order.
    const TemporaryFolder run;
    // Only the outer folder exists at this point, so it is resolved first and "saves" is added
    // afterwards.
    const Path folder = canonical(run.path()) / "saves";
    const Path log = run.path() / "calls.log";
};

/// Runs the scene once with the call struck, and looks at what a fresh launch finds.
FaultRun tryOnce(const std::string& scene, long call, Fault fault,
                 const std::vector<std::string>& expectedCalls) {
    // A new folder for each run, so runs can go on side by side and none sees another's leftovers.
    const Stage stage(scene);
    const Child child = runDriver(scene, stage.folder, stage.log, call, fault);

    const std::vector<std::string> calls = callsIn(stage.log);
    FaultRun result{.call = call, .fault = fault, .claims = child.claims};
    // Calls are counted from 1, and 0 strikes nothing, which leaves the call's name and file
    // empty.
    if (call > 0) {
        std::istringstream words(expectedCalls.at(call - 1));
        words >> result.callName >> result.file;
        // Only the struck call is compared. If it is another one than planned, the result would be
        // filed under the wrong call, while later calls may well differ, as the game reacts to the
        // fault.
        if (calls.size() < static_cast<std::size_t>(call) ||
            calls[call - 1] != expectedCalls[call - 1])
            result.losses.push_back("the calls differ from the run that strikes nothing");
    }
    // A driver ended by a signal has no exit code. It gets -1, which is neither 0 nor
    // `endedByFault`, and so counts as failed.
    const int endedAs = WIFEXITED(child.status) ? WEXITSTATUS(child.status) : -1;
    // Asked first, since a driver killed for hanging would otherwise be told as failed.
    if (child.hasHung) {
        result.losses.push_back("hung");
    } else if (endedAs != 0 && endedAs != endedByFault) {
        result.losses.push_back("the driver failed (" + std::to_string(child.status) + ")");
    }
    // Checked however the driver ended, since what it claimed must hold even then.
    const auto losses = lossesAfter(scene, stage.folder, child.claims);
    result.losses.insert(result.losses.end(), losses.begin(), losses.end());
    return result;
}

}  // namespace

std::vector<std::string> callsOf(const std::string& scene) {
    const Stage stage(scene);
    runDriver(scene, stage.folder, stage.log, 0, Fault::eio);  // No call 0 to strike.
    return callsIn(stage.log);
}

// Strikes one call as `tryOnce` does, but returns the names and contents of what is left instead
// of judging them. An entry that can't be read gets "?". The contents are read while the stage
// still stands.
std::map<std::string, std::string> folderAfter(const std::string& scene, long call, Fault fault) {
    const Stage stage(scene);
    runDriver(scene, stage.folder, stage.log, call, fault);
    std::map<std::string, std::string> files;
    for (const auto& file : std::filesystem::directory_iterator(stage.folder))
        files[file.path().filename().string()] = readFile(file.path()).value_or("?");
    return files;
}

const std::vector<std::string>& faultScenes() {
    static const std::vector<std::string> scenes = {"win", "repair", "repair-by-copy", "post",
                                                    "replace"};
    return scenes;
}

// Each name is both the mode handed to the fault layer and the label in the printed table.
const char* nameOf(Fault fault) {
    switch (fault) {
        case Fault::eio: return "eio";
        case Fault::enospc: return "enospc";
        case Fault::shortWrite: return "short";
        case Fault::eioOnward: return "eio-onward";
        case Fault::exitBefore: return "exit-before";
        case Fault::exitAfter: return "exit-after";
        case Fault::cutBefore: return "cut-before";
        case Fault::cutAfter: return "cut-after";
        case Fault::cutAtEnd: return "cut-at-end";
    }
    return "?";
}

// Lists the scene's calls, tries it once undisturbed, then makes all the planned runs on `jobs`
// threads. That number must be at least 1, or the planned runs would stay blank.
SceneTable runFaultTable(const std::string& scene, int jobs) {
    SceneTable table{.scene = scene};
    table.calls = callsOf(scene);
    table.runs.push_back(tryOnce(scene, 0, Fault::eio, table.calls));

    // A cut once the run has done, too: all that it claimed should be on disk by then.
    std::vector<std::pair<long, Fault>> plan = {{0, Fault::cutAtEnd}};
    // Fault by fault, with the calls in rising order. `printed` needs this order to find
    // neighbouring calls that lose the same.
    for (const Fault fault : everyFault) {
        for (std::size_t call = 1; call <= table.calls.size(); ++call) {
            const std::string name =
                table.calls[call - 1].substr(0, table.calls[call - 1].find(' '));
            if (applies(fault, name)) plan.emplace_back(static_cast<long>(call), fault);
        }
    }
    // Given its full size before any thread starts, so that each thread writes to elements of its
    // own without a lock and the results keep the plan's order.
    std::vector<FaultRun> runs(plan.size());
    std::atomic<std::size_t> nextRun = 0;
    std::vector<std::jthread> pool;
    for (int job = 0; job < jobs; ++job) {
        pool.emplace_back([&] {
            // Each number is handed out once, so a slow run holds up only its own thread. A thread
            // stops when it draws a number past the end.
            for (std::size_t each; (each = nextRun++) < plan.size();)
                runs[each] = tryOnce(scene, plan[each].first, plan[each].second, table.calls);
        });
    }
    // Destroying a jthread joins it, so this waits for all the runs. They may not be read before.
    pool.clear();
    table.runs.insert(table.runs.end(), runs.begin(), runs.end());
    return table;
}

bool loses(const SceneTable& table, Fault fault) {
    // Skips the undisturbed run, which also carries `Fault::eio` and would otherwise be counted
    // against it.
    return std::any_of(table.runs.begin() + 1, table.runs.end(), [&](const FaultRun& run) {
        return run.fault == fault && !run.losses.empty();
    });
}

std::string printed(const SceneTable& table) {
    std::ostringstream out;
    const FaultRun& clean = table.runs.front();
    out << "scene " << table.scene << ": " << table.calls.size() << " calls, "
        << clean.claims.size() << " claims; ";
    if (clean.losses.empty()) {
        out << "the run that strikes nothing keeps everything\n";
    } else {
        out << "the run that strikes nothing loses:";
        for (const std::string& loss : clean.losses) out << ' ' << loss;
        out << '\n';
    }
    out << "  fault        runs  kept all\n";
    // Gathered apart from the rows, because it is printed below them while both are made in one
    // pass.
    std::ostringstream lost;
    for (const Fault fault : everyFault) {
        int tried = 0;
        int kept = 0;
        for (std::size_t each = 1; each < table.runs.size(); ++each) {
            const FaultRun& run = table.runs[each];
            if (run.fault != fault) continue;
            ++tried;
            if (run.losses.empty()) {
                ++kept;
                continue;
            }
            // Calls in a row that lose the same are told once.
            const FaultRun* following =
                each + 1 < table.runs.size() ? &table.runs[each + 1] : nullptr;
            // If calls 4, 5 and 6 lose the same, 4 writes "at #4" and leaves its line open, 5
            // writes nothing, and 6 adds "to #6" and the losses. A gap in the numbers, where a
            // call was not tried, ends such a row.
            const bool isFollowedAlike = following != nullptr && following->fault == fault &&
                                         following->call == run.call + 1 &&
                                         following->losses == run.losses;
            const FaultRun& previous = table.runs[each - 1];
            // Without `each > 1` the undisturbed run could count as the start of a row.
            const bool followsAlike = each > 1 && previous.fault == fault &&
                                      previous.call + 1 == run.call &&
                                      previous.losses == run.losses;
            if (followsAlike && isFollowedAlike) continue;
            // The cut at the end strikes no call, so there is no number or file to tell.
            if (run.call == 0) {
                lost << "  " << nameOf(fault);
            } else if (followsAlike) {
                lost << " to #" << run.call << " " << run.callName << ' ' << run.file;
            } else {
                lost << "  " << nameOf(fault) << " at #" << run.call << ' ' << run.callName << ' '
                     << run.file;
                if (isFollowedAlike) continue;
            }
            lost << ':';
            for (const std::string& loss : run.losses) lost << ' ' << loss << ';';
            lost << '\n';
        }
        char row[64];
        // The first column is as wide as the longest name, "exit-before", with 11 letters.
        std::snprintf(row, sizeof row, "  %-11s %5d %9d\n", nameOf(fault), tried, kept);
        out << row;
    }
    if (!lost.str().empty()) out << "  lost:\n" << lost.str();
    return out.str();
}

}  // namespace gullywump
