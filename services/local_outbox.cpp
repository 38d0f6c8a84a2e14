#include "services/local_outbox.h"

#include <sstream>
#include <utility>

namespace gullywump {
namespace {

/// Some fifty thousand posts. Beyond that it is begun afresh rather than grown for ever.
constexpr std::size_t mostFileBytes = std::size_t{16} << 20;

}  // namespace

LocalOutbox::~LocalOutbox() {
    if (!unwritten_.empty() && !writeUnwritten()) {
        engine_.host.console << "gullywump: posts lost: cannot write " << file_.string() << '\n';
    }
}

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
    std::ostringstream entry;
    entry << method << ' ' << path << "\nmessage: " << post.message << "\npicture: " << post.picture
          << "\nlink: " << post.link << "\n\n";
    unwritten_ += entry.str();
    const bool isKept = writeUnwritten();
    if (!isKept && !std::exchange(hasToldTrouble_, true)) {
        engine_.alerts.tell("Post not kept",
                            engine_.host.withFolderTrouble(
                                "Your post cannot be written to this device just now. It is not "
                                "forgotten: it goes with the next post that can be written."));
    }
    if (isKept) hasToldTrouble_ = false;
    if (!listener_.onReply) return;
    listener_.onReply((isKept ? "post not sent, but kept in "
                              : "post not sent, and not yet kept: cannot write ") +
                      file_.string());
}

bool LocalOutbox::writeUnwritten() {
    // Whatever lies there that is no outbox of the game's, or one grown past all reason, is kept
    // under another name, and a fresh one begun.
    setAsideUnlessOwn(file_, mostFileBytes, engine_.host.console);
    if (!appendToFile(file_, unwritten_)) return false;
    unwritten_.clear();
    return true;
}

}  // namespace gullywump
