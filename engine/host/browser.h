#pragma once

#include <optional>
#include <string>

namespace gullywump {

/// Whether an address is one that the desktop may be asked to open: only http and https, since
/// any other could name a file or a script on this machine, or pass for an option.
bool isWebAddress(const std::string& url);

/// Hands a web address to the desktop's opener, `xdg-open`, which gets none of the game's open
/// files. Answers why it could not, or nothing once the opener has started.
std::optional<std::string> openInBrowser(const std::string& url);

}  // namespace gullywump
