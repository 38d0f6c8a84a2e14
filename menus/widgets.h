#pragma once

#include "app/app.h"
#include "engine/display/button.h"

namespace gullywump {

/// An action that goes to another menu, with no loading screen.
inline auto goTo(App& app, std::string scene) {
    return [&app, scene = std::move(scene)](auto&...) {
        app.director.changeScene(scene, Loading::skip);
    };
}

/// A small bubble that is a button, and the label beside it, which is not.
/// The action is handed the label.
void newBubbleButton(Scene& scene, Vec2 at, std::string label, float labelSize,
                     std::function<void(Text& label)> onRelease);

void newMainMenuButton(Scene& scene);

/// Opens the leaderboards when any touch ends on it.
void newLeaderboardButton(Scene& scene, Vec2 at);

/// A job site's far picture, across the screen.
void newSiteBackdrop(Scene& scene, int site);

enum class Shadow { none, black };

/// The sand-coloured lettering of the job-site screens.
void newSandText(Scene& scene, const std::string& text, Vec2 at, float size, Anchor anchor,
                 Shadow shadow);

}  // namespace gullywump
