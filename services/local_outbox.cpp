#include "services/local_outbox.h"

#include <fstream>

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
    std::ofstream outbox(file, std::ios::app);
    outbox << method << ' ' << path << "\nmessage: " << post.message
           << "\npicture: " << post.picture << "\nlink: " << post.link << "\n\n"
           << std::flush;
    if (!listener_.onReply) return;
    listener_.onReply((outbox ? "post not sent, but kept in " : "post lost: cannot write ") +
                      file.string());
}

}  // namespace gullywump
