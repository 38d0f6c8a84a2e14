/*
 * Builds an engine for tests from a temporary documents folder, a captured console and a speaker
 * that a test may replace, and drives it by frames and taps.
 */
#pragma once

#include "tests/support/test_game.h"

namespace gullywump {

/// An engine with an empty stage and no game on it.
struct BareEngine {
    explicit BareEngine(const Path& dataFolder = findDataFolder(),
                        std::unique_ptr<Speaker> speaker = std::make_unique<Speaker>())
        : engine(
              {.dataFolder = dataFolder, .documentsFolder = documents.path(), .console = console},
              std::move(speaker), 1) {}

    void frames(int count) {
        for (int i = 0; i < count; ++i) engine.runFrame();
    }

    void tap(Vec2 at) {
        engine.touch({Phase::began, at});
        engine.touch({Phase::ended, at});
    }

    // The folder and the console must stand before the engine, whose constructor already uses
    // them.
    TemporaryFolder documents;
    std::ostringstream console;
    Engine engine;
    Group& content = engine.stage.content;
};

}  // namespace gullywump
