#pragma once

#include <fstream>

#include "tests/support/test_game.h"

namespace gullywump {

/// A data folder with the real assets and levels, and a configuration of a test's own.
class CustomBuild : public TemporaryFolder {
public:
    explicit CustomBuild(const std::string& configuration) {
        for (const char* shared : {"assets", "sites"}) {
            create_directory_symlink(findDataFolder() / shared, path() / shared);
        }
        std::ofstream(path() / "configuration.toml") << configuration;
    }
};

constexpr int splashFrames = 150;
constexpr int loadingFrames = 60;

}  // namespace gullywump
