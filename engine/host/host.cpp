/*
 * Finds where the game's files and saves lie and bundles them with the console and the browser
 * opener into a Host. The saves' folder comes from the caller, else XDG_DATA_HOME, else the home
 * folder, else the current one.
 */
#include "engine/host/host.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <iostream>

#include "engine/host/browser.h"
#include "engine/host/sdl.h"

namespace gullywump {
namespace {

/// Without HOME, the saves would follow whatever folder the game was started from.
Path homeFolder() {
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != '\0') return home;
    // HOME is unset or empty here. getpwuid gives null for an unknown user, and later calls may
    // overwrite its entry, so the folder is copied at once.
    const passwd* user = getpwuid(getuid());
    if (user != nullptr && user->pw_dir != nullptr && *user->pw_dir != '\0') return user->pw_dir;
    std::error_code ignored;
    const Path here = std::filesystem::absolute(".", ignored).lexically_normal();
    std::cerr << "gullywump: no home folder is known, so the saves go under " << here.string()
              << '\n';
    return here;
}

Path usersDocumentsFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // An empty or relative value counts as unset, so the saves do not depend on the starting
    // folder.
    if (dataHome != nullptr && Path(dataHome).is_absolute()) return Path(dataHome) / "gullywump";
    return homeFolder() / ".local/share/gullywump";
}

}  // namespace

Host desktopHost(const std::optional<Path>& documentsFolder) {
    return {.platformName = SDL_GetPlatform(),
            .dataFolder = findDataFolder(),
            .documentsFolder = documentsFolder.value_or(usersDocumentsFolder()),
            .console = std::cerr,
            .urlOpener = openInBrowser};
}

std::string Host::withFolderTrouble(const std::string& message) const {
    const auto why = whyFolderRefuses(documentsFolder);
    return why ? message + " (" + documentsFolder.string() + ": " + *why + ".)" : message;
}

Path findDataFolder() {
    const Path programFolder = require(SDL_GetBasePath(), "cannot find the game's files").get();
    const Path inBuildFolder = programFolder / "share/gullywump";
    if (exists(inBuildFolder)) return inBuildFolder;
    // A program in /usr/bin gives /usr/share/gullywump once the dots are folded away.
    return (programFolder / "../share/gullywump").lexically_normal();
}

Path displayFontFile() { return GULLYWUMP_FONT_FILE; }

}  // namespace gullywump
