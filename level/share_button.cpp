/*
 * Carries a post from a button press to the social service, with flags in App deciding how much is
 * asked on the way. A press publishes directly when facebookSignedIn is set; otherwise it goes
 * through signIn and then askToPost, which publishes only on a yes. The closures along this path
 * copy the post, as the button that held it may be gone before the answers arrive.
 */
#include "level/share_button.h"

#include <ostream>

#include "engine/display/button.h"

namespace gullywump {
namespace {

void askToPost(App& app, const Post& post) {
    app.engine.alerts.show({
        .title = "Gullywump",
        .message = "Post Gullywump achievements to your wall?",
        .buttons = {"Yeah Buddy!", "Naw!"},
        .onClick =
            [&app, post](std::size_t button) {
                // Index 0 is the yes. Any other answer leaves postToFacebook as it was, so the
                // score page goes on asking.
                if (button != 0) return;
                app.postToFacebook = true;
                publish(app, post);
            },
    });
}

void signIn(App& app, const Post& post) {
    SocialListener listener{
        .onLogin =
            [&app, post] {
                app.facebookSignedIn = true;
                askToPost(app, post);
            },
        .onReply = [&app](const std::string& reply) { app.engine.host.console << reply << '\n'; },
    };
    app.services.social.login(app.configuration.socialAppId, std::move(listener),
                              {"publish_stream"});
}

}  // namespace

Post newPost(const App& app, std::string message, const std::string& pictureFile) {
    const auto& links = app.configuration.links;
    return {.message = std::move(message),
            .picture = links.makerSite + "/joomla/images/" + pictureFile,
            .link = links.storePage};
}

void publish(App& app, const Post& post) { app.services.social.request("me/feed", "POST", post); }

Node& newShareButton(Group& parent, App& app, const ShareParameters& parameters) {
    const Post post = parameters.thepost.value_or(
        newPost(app, "Excuse me... I'm rebuilding coral reefs at the moment...", "icon512.png"));
    Group& holder = newGroup(parent, parameters.at);
    const auto share = [&app, &holder, post, removeItem = parameters.removeItem] {
        app.engine.audio.play(app.captureSound);
        if (app.facebookSignedIn) {
            publish(app, post);
        } else {
            signIn(app, post);
        }
        if (removeItem) removeItem->removeSelf();
        // This comes last because the button, and this closure with it, hangs from the holder; the
        // captures must not be used afterwards.
        holder.removeSelf();
    };
    newButton(holder, {.picture = "icon-facebook.png", .onRelease = share});
    return holder;
}

}  // namespace gullywump
