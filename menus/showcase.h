#pragma once

#include "play/game_screen.h"

namespace gullywump {

/// Fills a game screen with its cast.
using Showcase = void (*)(GameScreen& screen);

/// A menu with live actors in it. There is no camera, no music and no score.
class ShowcaseScene final : public PlayScene {
public:
    using PlayScene::PlayScene;

    /// Makes the game screen in front of what is there already, and lets `populate` fill it.
    void openShowcase(Showcase populate);

    void cleanupListeners() override;
};

/// The showcase of a job site, from 1.
Showcase showcaseOf(int site);

void closingShowcase(GameScreen& screen);

}  // namespace gullywump
