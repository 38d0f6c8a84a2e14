/*
 * Turns a scene's name into a maker that builds the scene. The constructor fills two tables, one
 * of menu pages and one of the level files it finds on disk, and find looks in the menus first, so
 * a menu hides a level of the same name. Only the paths of levels are kept: a level file is read
 * each time it is asked for, so a fault in it shows then and not at start.
 */
#include "launch/scenes.h"

#include "app/scene_names.h"
#include "level/level_scene.h"
#include "menus/menus.h"
#include "sites/vocabulary.h"

namespace gullywump {
namespace {

std::vector<std::string> keysOf(const auto& map) {
    const auto keys = std::views::keys(map);
    return {keys.begin(), keys.end()};
}

}  // namespace

Scenes::Scenes(const Path& dataFolder)
    : vocabulary_(fullVocabulary(dataFolder)), menus_{{homeScene, newHomePage},
                                                      {optionsScene, newOptionsPage},
                                                      {creditsScene, newCreditsPage},
                                                      {closingScene, newGameCompletePage}} {
    for (int site = 1; site <= jobSiteCount; ++site) {
        // The number is captured by value, since the loop is long over when the page is made.
        menus_[jobSiteScene(site)] = [site](Group& parent, App& app) -> Scene& {
            return newJobSitePage(parent, app, site);
        };
    }

    const Path sites = dataFolder / "sites";
    if (!is_directory(sites)) throw AssetError(sites, "no such folder");
    captionFolder_ = sites / "captions";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sites)) {
        const Path& file = entry.path();
        // Levels may lie at any depth under the folder. Caption files have the same extension and
        // would otherwise be listed as levels.
        if (file.extension() != ".toml" || file.parent_path() == captionFolder_) continue;
        // The name is also the key of the level's saved progress, so one must not hide another.
        const auto [known, isNew] = levelFiles_.try_emplace(file.stem(), file);
        // try_emplace leaves the first entry as it was, so `known` still gives the earlier file
        // for the message.
        if (!isNew) {
            throw DataError("two levels are called " + file.stem().string() + ": " +
                            known->second.string() + " and " + file.string());
        }
    }
}

SceneMaker Scenes::find(const std::string& name) const {
    if (menus_.contains(name)) return menus_.at(name);
    if (levelFiles_.contains(name)) return levelFrom(levelFiles_.at(name));
    throw DataError("there is no scene called " + name);
}

SceneMaker Scenes::levelFrom(const Path& file) const {
    // The file is read here, before the maker is returned. The maker keeps the setup, and each
    // scene it makes gets a copy.
    return [setup = readLevelFile(file, vocabulary_, captionFolder_)](
               Group& parent, App& app) -> Scene& { return make<LevelScene>(parent, app, setup); };
}

std::vector<std::string> Scenes::menuNames() const { return keysOf(menus_); }

std::vector<std::string> Scenes::levelNames() const { return keysOf(levelFiles_); }

}  // namespace gullywump
