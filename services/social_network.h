#pragma once

#include <functional>
#include <string>
#include <vector>

namespace gullywump {

struct Post {
    std::string message;
    std::string picture;
    std::string link;
};

/// Hears from the network for the rest of the run, or until the next login.
struct SocialListener {
    std::function<void()> onLogin;  ///< Not called for a login that fails or is cancelled.
    std::function<void(const std::string& reply)> onReply;
};

class SocialNetwork {
public:
    virtual ~SocialNetwork() = default;

    virtual void login(const std::string& appId, SocialListener listener,
                       const std::vector<std::string>& permissions) = 0;
    virtual void request(const std::string& path, const std::string& method, const Post& post) = 0;
};

}  // namespace gullywump
