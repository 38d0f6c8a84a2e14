#include "engine/host/host.h"

#include <cstdlib>
#include <iostream>

#include "engine/host/browser.h"
#include "engine/host/sdl.h"

namespace gullywump {
namespace {

Path usersDocumentsFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome != nullptr && Path(dataHome).is_absolute()) return Path(dataHome) / "gullywump";
    const char* home = std::getenv("HOME");
    return Path(home != nullptr ? home : ".") / ".local/share/gullywump";
}

}  // namespace

Host desktopHost(const std::optional<Path>& documentsFolder) {
    return {.platformName = SDL_GetPlatform(),
            .dataFolder = findDataFolder(),
            .documentsFolder = documentsFolder.value_or(usersDocumentsFolder()),
            .console = std::cerr,
            .urlOpener = openInBrowser};
}

Path findDataFolder() {
    const Path programFolder = require(SDL_GetBasePath(), "cannot find the game's files").get();
    const Path inBuildFolder = programFolder / "share/gullywump";
    if (exists(inBuildFolder)) return inBuildFolder;
    return (programFolder / "../share/gullywump").lexically_normal();
}

Path displayFontFile() { return GULLYWUMP_FONT_FILE; }

}  // namespace gullywump
