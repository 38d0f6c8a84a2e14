#pragma once

#include "app/app.h"

namespace gullywump {

constexpr const char* splashScene = "Splash Screen";

/// Reads the saved game and shows the splash picture. The first scene follows by itself.
void startUp(App& app);

}  // namespace gullywump
