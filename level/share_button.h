#pragma once

#include "app/app.h"

namespace gullywump {

/// A post about the game, with one of the pictures on the maker's web site.
Post newPost(const App& app, std::string message, const std::string& pictureFile);

void publish(App& app, const Post& post);

struct ShareParameters {
    Vec2 at;
    std::optional<Post> thepost;  ///< Without one, the game's standing post.
    Handle<Node> removeItem;      ///< Goes along with the button.
};

/// Good for one press, which publishes the post or, the first time, signs the player in and asks.
Node& newShareButton(Group& parent, App& app, const ShareParameters& parameters);

}  // namespace gullywump
