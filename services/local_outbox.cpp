#include "services/local_outbox.h"

#include <sstream>

namespace gullywump {

void LocalOutbox::login(const std::string&, SocialListener listener,
                        const std::vector<std::string>&) {
    listener_ = std::move(listener);
    engine_.alerts.show({
        .title = "Sharing",
        .message = "This game is not connected to any social network. Posts stay on this device.",
        .buttons = {"Continue", "Cancel"},
        .onClick =
            [this](std::size_t button) {
                if (button == 0) listener_.onLogin();
            },
    });
}

void LocalOutbox::request(const std::string& path, const std::string& method, const Post& post) {
    const Path file = engine_.host.documentsFolder / "outbox.txt";
    std::ostringstream entry;
    entry << method << ' ' << path << "\nmessage: " << post.message << "\npicture: " << post.picture
          << "\nlink: " << post.link << "\n\n";
    const bool isKept = appendToFile(file, entry.str());
    if (!listener_.onReply) return;
    listener_.onReply((isKept ? "post not sent, but kept in " : "post lost: cannot write ") +
                      file.string());
}

}  // namespace gullywump
