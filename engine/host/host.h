#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

#include "engine/core/files.h"

namespace gullywump {

/// What the game needs of the machine that it runs on.
struct Host {
    std::string platformName;
    Path dataFolder;       ///< What came with the game.
    Path documentsFolder;  ///< What the game saves.
    std::ostream& console;
    /// Answers why an address could not be opened, or nothing.
    std::function<std::optional<std::string>(const std::string& url)> urlOpener;

    /// A word to the player about saving, with the reason that the documents folder can take no
    /// files, if it cannot, which says more than the trouble that it causes.
    std::string withFolderTrouble(const std::string& message) const;
};

/// The real machine. Saves go to the user's XDG data folder unless another is given, in the home
/// folder that the environment names, or else the system's list of users.
Host desktopHost(const std::optional<Path>& documentsFolder);

/// Found from where the running program lies, both in a build folder and once installed.
Path findDataFolder();

/// The font that was found when the build was configured.
Path displayFontFile();

}  // namespace gullywump
