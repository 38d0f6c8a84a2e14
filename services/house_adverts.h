#pragma once

#include "engine/engine.h"
#include "services/adverts.h"

namespace gullywump {

/// Fills the banner's place with a plain one of our own, fetched from nowhere.
class HouseAdverts final : public Adverts {
public:
    explicit HouseAdverts(Stage& stage) : stage_(stage) {}

    void init(const std::string& provider, const std::string& appId) override;
    void show(const Banner& banner) override;
    void hide() override;

private:
    Stage& stage_;
    Handle<Group> banner_;
    bool isStarted_ = false;
};

}  // namespace gullywump
