#pragma once

#include <iostream>

#include "launch/game.h"
#include "level/level_scene.h"
#include "tools/playtest/temporary_folder.h"

namespace gullywump {

struct DriverOptions {
    std::optional<Path> documents;  ///< Without one, a fresh temporary folder.
    std::uint32_t seed = 1;
    std::string platform = "Linux";
    Path dataFolder = findDataFolder();
    std::ostream* console = &std::cerr;
    /// Opens the sound device, and keeps to the game's own pace so that what is heard is in time.
    bool listens = false;
};

struct ButtonOnShow {
    std::string picture;
    Vec2 at;
};

/// The very game that the player runs, from start-up, with no window and no sound device and as
/// fast as it will go. The tests and all the tools drive it through this.
class Driver {
    std::optional<TemporaryFolder> temporaryDocuments_;

public:
    explicit Driver(const DriverOptions& options = {});

    std::vector<std::string> openedUrls;  ///< Noted instead of opened.
    Game game;

    void frames(int count);
    void touch(Phase phase, Vec2 at) { game.engine.touch({phase, at}); }

    /// Builds a scene at once, locked or not, and runs no frame.
    void scene(const std::string& name);
    void levelFile(const Path& file);

    /// The name that the scene on show was built by; nothing while loading.
    std::optional<std::string> sceneName() const;

    // Null where the scene on show has none.
    LevelScene* level() const;
    PlayScene* playScene() const;

    /// What is on show, back to front. An alert is not part of it.
    std::vector<std::string> texts() const;
    std::vector<ButtonOnShow> buttons() const;

private:
    Host hostFor(const DriverOptions& options);

    std::optional<std::chrono::steady_clock::time_point> nextFrameDue_;  ///< Only when listening.
};

}  // namespace gullywump
