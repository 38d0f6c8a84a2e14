/*
 * Plays the levels named on the command line and reports which were won. Arguments become a
 * Request, and run forks a child for each scene, with no more than the allowed number at once. A
 * child plays, prints its line, writes its recording and tells the parent of a win through its
 * exit status alone. The parent counts the zeros and prints the total.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <iostream>
#include <vector>

#include "engine/core/files.h"
#include "engine/core/parse_number.h"
#include "engine/core/usable_cores.h"
#include "tools/autopilot/autopilot.h"

namespace gullywump {
namespace {

constexpr const char* usage =
    "usage: autopilot [--record DIR] [--seed N] [--tries N] [--jobs N] [--log] [LEVEL...]\n"
    "  LEVEL     scn_level3_2, or 3_2 for short; all of them if none is named\n"
    "  --record  writes each win as DIR/<scene>.txt, for playtest to replay\n"
    "  --seed    the first try's; each further try takes the next\n"
    "  --log     tells of every task, and records a lost level's last try as <scene>.lost.txt\n";

struct Request {
    std::vector<std::string> scenes;
    std::optional<Path> recordings;
    AutopilotOptions options;
    int jobs = usableCores();
};

bool readOption(const std::string& name, const std::string& value, Request& request) {
    // Text that is no number becomes 0, which the options that need a number turn down along with
    // real zeros and negatives.
    const int number = parseNumber<int>(value).value_or(0);
    if (name == "--record") {
        request.recordings = value;
    } else if (name == "--seed" && number > 0) {
        request.options.firstSeed = number;
    } else if (name == "--tries" && number > 0) {
        request.options.mostTries = number;
    } else if (name == "--jobs" && number > 0) {
        request.jobs = number;
    } else {
        return false;
    }
    return true;
}

// Returns nothing if an option is unknown, lacks its value or has a bad one, and main then prints
// the usage.
std::optional<Request> readRequest(const std::vector<std::string>& arguments) {
    Request request;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& word = arguments[i];
        if (word == "--log") {
            request.options.log = &std::cout;
        } else if (!word.starts_with('-')) {
            // So 3_2 becomes scn_level3_2, and a full scene name is kept.
            request.scenes.push_back(word.starts_with("scn_") ? word : "scn_level" + word);
        } else if (++i == arguments.size() || !readOption(word, arguments[i], request)) {
            return std::nullopt;
        }
    }
    if (request.scenes.empty()) request.scenes = everyLevel();
    return request;
}

bool playAndReport(const std::string& scene, const Request& request) {
    const Outcome outcome = playLevel(scene, request.options);
    std::cout << scene << (outcome.isWon ? " won: " : " lost: ") << outcome.frames << " frames, "
              << outcome.tries << (outcome.tries == 1 ? " try" : " tries") << ", seed "
              << outcome.seed << (outcome.isWon ? "" : ", ") << outcome.excuse << std::endl;

    // A lost level is recorded only when logging is on, and under another ending, so that it does
    // not pass for a win.
    if (request.recordings && (outcome.isWon || request.options.log != nullptr)) {
        create_directories(*request.recordings);
        const Path file = *request.recordings / (scene + (outcome.isWon ? ".txt" : ".lost.txt"));
        if (!replaceFile(file, outcome.recording)) {
            throw std::runtime_error("cannot write " + file.string());
        }
    }
    return outcome.isWon;
}

/// Each level gets a process of its own, as the font library cannot be shared between threads.
int run(const Request& request) {
    int running = 0;
    int wins = 0;
    const auto awaitOne = [&] {
        int status = 0;
        // A child that lost, threw or was killed by a signal has a status other than 0, and none
        // of them counts as a win.
        if (wait(&status) > 0 && status == 0) ++wins;
        --running;
    };
    for (const std::string& scene : request.scenes) {
        // Waits for any child, not the oldest, so one long level does not hold up the free places.
        if (running == request.jobs) awaitOne();
        const pid_t child = fork();
        if (child < 0) throw std::runtime_error("cannot start a process");
        // The child must leave the loop here, or it would go on to fork children for the remaining
        // scenes. Its result passes through main and becomes its exit status.
        if (child == 0) return playAndReport(scene, request) ? 0 : 1;
        ++running;
    }
    while (running > 0) awaitOne();
    std::cout << wins << " of " << request.scenes.size() << " won\n";
    return wins == std::ssize(request.scenes) ? 0 : 1;
}

}  // namespace
}  // namespace gullywump

// Exits with 0 if every level was won, 1 if one was lost or something failed, and 2 if the
// arguments made no sense. An exception in a child ends here too, and so counts as a loss.
int main(int argc, char** argv) {
    try {
        if (const auto request = gullywump::readRequest({argv + 1, argv + argc})) {
            return gullywump::run(*request);
        }
        std::cerr << gullywump::usage;
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "autopilot: " << error.what() << '\n';
        return 1;
    }
}
