/*
 * Wires the game's machinery together and passes each frame, touch and web address on to the part
 * that handles it. Frames and touches both end by freeing what the stage has discarded.
 */
#include "engine/engine.h"

#include <ostream>

namespace gullywump {

// Members are built in the order the header declares them, so host comes first, and audio and
// stage read host.dataFolder because machine has been moved from.
Engine::Engine(Host machine, std::unique_ptr<Speaker> speaker, std::uint32_t seed)
    : host(std::move(machine)), random(seed),
      audio(host.dataFolder / "assets/sounds", std::move(speaker)),
      stage(clock, host.dataFolder / "assets/pictures"), alerts(stage, displayFontFile()) {
    // If this fails, whatever first tries to save there says so too, but knows less of why.
    std::error_code ignored;
    create_directories(host.documentsFolder, ignored);
    if (const auto why = whyFolderRefuses(host.documentsFolder)) {
        host.console << "gullywump: the saves cannot be kept in " << host.documentsFolder.string()
                     << ": " << *why << '\n';
    }
}

void Engine::runFrame() {
    audio.runFrame();
    clock.runFrame();
    stage.freeDiscarded();
}

void Engine::openUrl(const std::string& url) {
    if (url.empty()) return;
    const auto trouble = host.urlOpener(url);
    if (!trouble) return;
    host.console << "cannot open " << url << ": " << *trouble << '\n';
    alerts.tell("The link could not be opened", *trouble);
}

void Engine::touch(const Touch& touch) {
    stage.finger.touch(touch);
    stage.freeDiscarded();
}

}  // namespace gullywump
