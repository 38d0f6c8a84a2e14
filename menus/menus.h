#pragma once

#include "app/app.h"

namespace gullywump {

Scene& newHomePage(Group& parent, App& app);
Scene& newOptionsPage(Group& parent, App& app);
Scene& newCreditsPage(Group& parent, App& app);

/// The level grid of a job site, from 1, over a live showcase of its creatures.
Scene& newJobSitePage(Group& parent, App& app, int site);

/// What follows the last level.
Scene& newGameCompletePage(Group& parent, App& app);

}  // namespace gullywump
