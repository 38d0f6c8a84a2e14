#pragma once

#include "engine/engine.h"
#include "services/social_network.h"

namespace gullywump {

/// A social network that goes nowhere, and says so: posts are added to a file in the documents
/// folder.
class LocalOutbox final : public SocialNetwork {
public:
    explicit LocalOutbox(Engine& engine) : engine_(engine) {}

    void login(const std::string& appId, SocialListener listener,
               const std::vector<std::string>& permissions) override;
    void request(const std::string& path, const std::string& method, const Post& post) override;

private:
    Engine& engine_;
    SocialListener listener_;
};

}  // namespace gullywump
