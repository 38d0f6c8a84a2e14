#pragma once

#include <string>

#include "engine/core/geometry.h"

namespace gullywump {

struct Banner {
    Size size;
    Vec2 topLeft;
    int refreshSeconds = 0;
    bool isTestMode = false;
};

/// An advert network. Until it has been initialised it shows nothing.
class Adverts {
public:
    virtual ~Adverts() = default;

    virtual void init(const std::string& provider, const std::string& appId) = 0;
    virtual void show(const Banner& banner) = 0;
    virtual void hide() = 0;
};

}  // namespace gullywump
