#pragma once

#include "engine/engine.h"
#include "services/social_network.h"

namespace gullywump {

/// A social network that goes nowhere, and says so: posts are added to a file in the documents
/// folder. A post that cannot be written is kept in memory and goes with the next that can.
class LocalOutbox final : public SocialNetwork {
public:
    explicit LocalOutbox(Engine& engine) : engine_(engine) {}
    LocalOutbox(const LocalOutbox&) = delete;
    /// A last try for the posts that could not be written.
    ~LocalOutbox();

    void login(const std::string& appId, SocialListener listener,
               const std::vector<std::string>& permissions) override;
    void request(const std::string& path, const std::string& method, const Post& post) override;

private:
    /// Writes every post not yet written, and says on the console if it cannot.
    bool writeUnwritten();

    Engine& engine_;
    const Path file_ = engine_.host.documentsFolder / "outbox.txt";
    SocialListener listener_;
    std::string unwritten_;
    /// The player has been told, and is not told again until a post has been written.
    bool hasToldTrouble_ = false;
};

}  // namespace gullywump
