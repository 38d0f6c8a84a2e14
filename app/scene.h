#pragma once

#include <string>

#include "engine/display/node.h"

namespace gullywump {

struct App;

/// A screen or a level: what the director puts on show.
class Scene : public Group {
public:
    Scene(Group& parent, App& owner, std::string name)
        : Group(parent, {}), app(owner), ID(std::move(name)) {}

    /// Called just before the scene is removed. Listeners, timers and transitions end with their
    /// owners anyway; this is for what lies outside the display, such as music.
    virtual void cleanupListeners() {}

    App& app;
    const std::string ID;
};

}  // namespace gullywump
