#pragma once

#include "level/caption_scripts.h"
#include "play/game_screen.h"

namespace gullywump {

class LevelScene;

/// Every level's walls, their top-left corners, and the inner faces that bound the water.
constexpr Vec2 levelWallCorners[] = {{-1280, -250}, {1200, -250}};
constexpr Size levelWallSize{5, 700};
constexpr float leftWallFace = levelWallCorners[0].x + levelWallSize.width;
constexpr float rightWallFace = levelWallCorners[1].x;

/// Where a level lays its floor and its surface unless its file says otherwise.
constexpr float usualSeafloorY = 400;
constexpr float usualWavesY = -210;

/// A constructor with everything but its place already filled in.
using Maker = std::function<GameObject&(GameScreen& screen, Vec2 at)>;

/// What a placement's bodies cost a frame: each kind includes those after it.
enum class Bulk {
    scenery,  ///< Bodies that never move, or none.
    moving,
    large,  ///< Moving bodies that reach well beyond their place.
};

struct Placement {
    std::string constructor;
    std::string ID;  ///< Empty unless something has to name it.
    Vec2 at;
    float rotation = 0;
    Bulk bulk = Bulk::scenery;
    Maker maker;

    GameObject& place(GameScreen& screen) const {
        GameObject& object = maker(screen, at);
        if (!ID.empty()) object.ID = ID;
        if (rotation != 0) object.setRotation(rotation);
        return object;
    }
};

struct SiteFinal {
    std::string badge;
    std::string finalScene;
};

using LevelStep = std::function<void(LevelScene& level)>;

/// All that makes one level differ from another. docs/levels-and-assets.md explains the fields.
struct LevelSetup {
    std::string ID;
    std::string jobSite;
    std::string title;
    std::string nextLevel;
    int coralGoal = 0;
    int levelTimeGoal = 0;
    int backgroundSite = 1;
    std::vector<Caption> captions;  ///< From the file that `scriptModule` names.
    Milliseconds completionDelay = 4000ms;
    float seafloorY = usualSeafloorY;
    float wavesY = usualWavesY;
    std::optional<SiteFinal> siteFinal;
    std::optional<Vec2> view;  ///< Where `setView` takes the game screen.
    std::vector<Placement> placements;

    // The level's variants, by when they act.
    std::vector<LevelStep> beforePlacements;
    std::vector<LevelStep> afterPlacements;
    std::vector<LevelStep> atEachNewGust;
};

}  // namespace gullywump
