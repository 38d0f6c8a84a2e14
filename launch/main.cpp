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

int refuse(const std::string& reason) {
    std::cerr << "gullywump: " << reason << " (try --help)\n";
    return badUsage;
}

void play(bool isFullscreen, const std::optional<Path>& documents) {
    const Host host = desktopHost(documents);
    Window window({.title = "Gullywump",
                   .icon = host.dataFolder / "assets/pictures/icon.png",
                   .isFullscreen = isFullscreen});
    Game game(host, openSpeaker(host.console), std::random_device()());
    window.run(game.engine);
}

int run(std::span<const std::string> arguments) {
    bool isFullscreen = false;
    std::optional<Path> documents;
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        if (*argument == "--help" || *argument == "-h") {
            std::cout << usage;
            return 0;
        }
        if (*argument == "--version") {
            std::cout << "Gullywump " GULLYWUMP_VERSION "\n";
            return 0;
        }
        if (*argument == "--fullscreen") {
            isFullscreen = true;
        } else if (*argument == "--documents") {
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
    try {
        return gullywump::run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& error) {
        std::cerr << "gullywump: " << error.what() << '\n';
        return 1;
    }
}
