// Plays one scene of the fault table with the game's own code, in a folder that the parent has
// seeded, and tells on its output each thing that the game says it kept, as soon as it says so.
//
//   fault-driver win|repair|repair-by-copy|post|replace FOLDER

#include <iostream>

#include "app/scene_names.h"
#include "engine/engine.h"
#include "saves/settings.h"
#include "services/local_outbox.h"
#include "tests/faults/scenes.h"

namespace gullywump {
namespace {

void claim(const std::string& what) { std::cout << what << std::endl; }

/// Two wins, each saved as a won level saves it: its score as a best, and the next level's unlock,
/// together. A save is kept by the game's word unless it has told the player that it is not.
void win(const Path& folder) {
    bool isToldNotSaved = false;
    Settings settings(folder / storeName, std::clog, holdsProgress,
                      [&](const std::string& title, auto&) {
                          if (title == "Not saved") isToldNotSaved = true;
                      });
    for (const Win& won : wins) {
        settings.saveTogether([&] {
            settings.saveBest(won.level + "_highscore", std::to_string(won.score));
            settings.saveVar(won.next, 1.0);
        });
        if (isToldNotSaved) return;
        claim("kept " + won.level + "_highscore " + std::to_string(won.score));
        claim("kept " + won.next + " 1");
    }
}

void post(const Path& folder) {
    Engine engine({.dataFolder = findDataFolder(), .documentsFolder = folder, .console = std::clog},
                  std::make_unique<Speaker>(), 1);
    LocalOutbox outbox(engine);
    std::string reply;
    outbox.login("", {.onReply = [&](const std::string& words) { reply = words; }}, {});
    for (const std::string& message : posts) {
        outbox.request(postPath, "POST", {message});
        if (reply.starts_with("post not sent, but kept")) claim("posted " + message);
    }
}

void replace(const Path& folder) {
    for (const std::string& count : replacements) {
        if (replaceFile(folder / sideFileName, count)) claim("replaced " + count);
    }
}

}  // namespace
}  // namespace gullywump

int main(int argc, char** argv) {
    using namespace gullywump;
    const std::string scene = argc == 3 ? argv[1] : "";
    const Path folder = argc == 3 ? argv[2] : "";
    // The repair is of the store that the parent damaged, when the game opens it.
    if (scene == "win" || scene.starts_with("repair")) {
        win(folder);
    } else if (scene == "post") {
        post(folder);
    } else if (scene == "replace") {
        replace(folder);
    } else {
        std::cerr << "usage: fault-driver win|repair|repair-by-copy|post|replace FOLDER\n";
        return 2;
    }
}
