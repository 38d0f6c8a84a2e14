#pragma once

#include "app/director.h"
#include "level/level_file.h"

namespace gullywump {

/// Every scene of the game by its name: the menus, and a level for each file under `sites`, but
/// for the caption files in `sites/captions`.
class Scenes {
public:
    /// Throws DataError if two level files have the same name.
    explicit Scenes(const Path& dataFolder);

    /// Throws DataError for a name that is not known and for a faulty level file.
    SceneMaker find(const std::string& name) const;

    /// A level from any file.
    SceneMaker levelFrom(const Path& file) const;

    std::vector<std::string> menuNames() const;
    std::vector<std::string> levelNames() const;

private:
    LevelVocabulary vocabulary_;
    Path captionFolder_;
    std::map<std::string, SceneMaker> menus_;
    std::map<std::string, Path> levelFiles_;
};

}  // namespace gullywump
