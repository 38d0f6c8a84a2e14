/*
 * Turns the command line into one run of the game. The arguments go from main to run, which either
 * ends at once with a printed text or a refusal, or goes on to play, which returns when the
 * window's loop does. The exit status is 0 for success, 1 for a failed print or a caught
 * exception, and 2 for a bad command line.
 */
#include <cerrno>
#include <csignal>
#include <cstring>
#include <iostream>
#include <random>
#include <span>

#include "engine/host/window.h"
#include "launch/game.h"

namespace gullywump {
namespace {

constexpr const char* usage = R"(Usage: gullywump [options]

Hold the mouse button, or a finger, to make the jellyfish swim. Tap his head to drop what he holds.

  --fullscreen     fill the screen
  --documents DIR  keep saved games in DIR, not in ~/.local/share/gullywump
  --version        print the version
  -h, --help       print this
)";

constexpr int badUsage = 2;

/// What was asked for, and a failing status if it did not all get out, as to a full disk.
int print(const std::string& text) {
    // A stream can fail without setting errno, so an old value left here would be reported as the
    // cause.
    errno = 0;
    std::cout << text << std::flush;
    if (std::cout) return 0;
    std::cerr << "gullywump: cannot write the output"
              << (errno != 0 ? std::string(": ") + std::strerror(errno) : "") << '\n';
    return 1;
}

int refuse(const std::string& reason) {
    std::cerr << "gullywump: " << reason << " (try --help)\n";
    return badUsage;
}

void play(bool isFullscreen, const std::optional<Path>& documents) {
    const Host host = desktopHost(documents);
    Window window({.title = "Gullywump",
                   .icon = host.dataFolder / "assets/pictures/icon.png",
                   .isFullscreen = isFullscreen});
    // Declared after the window, so it is destroyed first, while the window still exists.
    Game game(host, openSpeaker(host.console), std::random_device()());
    window.run(game.engine);
}

int run(std::span<const std::string> arguments) {
    bool isFullscreen = false;
    std::optional<Path> documents;
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        // Options are taken in order and the first that ends the run wins: `--fullscreen --help`
        // prints the help, but `--bogus --help` is refused.
        if (*argument == "--help" || *argument == "-h") return print(usage);
        if (*argument == "--version") return print("Gullywump " GULLYWUMP_VERSION "\n");
        if (*argument == "--fullscreen") {
            isFullscreen = true;
        } else if (*argument == "--documents") {
            // The step comes before the test for the end, so a trailing `--documents` is never
            // dereferenced. Whatever follows is the folder, even if it starts with a dash.
            if (++argument == arguments.end() || argument->empty())
                return refuse("--documents needs a folder");
            documents = *argument;
        } else {
            return refuse("unknown option '" + *argument + "'");
        }
    }
    play(isFullscreen, documents);
    return 0;
}

}  // namespace
}  // namespace gullywump

int main(int argc, char** argv) {
    // A console whose reader has gone must not end the game: its writes fail, and play goes on.
    std::signal(SIGPIPE, SIG_IGN);
    try {
        return gullywump::run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& error) {
        std::cerr << "gullywump: " << error.what() << '\n';
        return 1;
    }
}
