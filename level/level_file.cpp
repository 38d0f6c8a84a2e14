/*
 * Reads a level file into a LevelSetup and stops at the first fault. The order of the steps
 * matters: the settings come first, because the level's floor and surface bound where the hero may
 * start; the placements follow one by one, each checked against those before it; the variants come
 * last, because they look placements up by name. The limits on number and crowding are checked as
 * each placement is added, so the fault is reported at the placement that went too far.
 */
#include "level/level_file.h"

#include "app/lock_and_key.h"
#include "app/scene_names.h"
#include "play/hero/hero.h"
#include "props/boundaries.h"

namespace gullywump {
namespace {

// Caps the goals and also the completion delay, where it is in milliseconds: 1000 seconds.
constexpr int largestCount = 1'000'000;

// Every level's frame: the top of its floor and the underside of its surface where they usually
// lie, and how far beyond its walls, floor and surface a placement may lie.
constexpr float floorTop = usualSeafloorY - floorTopAboveItsPlace;
constexpr float surface = usualWavesY - surfaceUndersideAboveItsPlace;
constexpr float reachBeyond = 400;
// y grows downwards, so the surface gives the top edge and the floor the bottom one.
constexpr Box reach{leftWallFace - reachBeyond, surface - reachBeyond, rightWallFace + reachBeyond,
                    floorTop + reachBeyond};

// For messages only: fractions are cut off here, while the checks use the exact bounds.
std::string span(float from, float to) {
    return "from " + std::to_string(static_cast<int>(from)) + " to " +
           std::to_string(static_cast<int>(to));
}

Vec2 readPlaceWithin(Fields& fields, const Box& box, const std::string& where) {
    const Vec2 at = fields.point();
    // Asks whether the point is inside and negates that, so that a NaN, which fails every
    // comparison, is refused too.
    if (!(at.x >= box.left && at.x <= box.right)) {
        fields.fail("x", "must lie " + span(box.left, box.right) + ", " + where);
    }
    if (!(at.y >= box.top && at.y <= box.bottom)) {
        fields.fail("y", "must lie " + span(box.top, box.bottom) + ", " + where);
    }
    return at;
}

// A level without the key has no captions. The name "reef" stands for `reef.toml` directly in the
// caption folder, and a slash is refused so that the name cannot lead to another folder.
void readCaptions(Fields& level, LevelSetup& setup, const Path& captionFolder) {
    const auto module = level.find<std::string>("scriptModule");
    if (!module) return;
    const Path file = captionFolder / (*module + ".toml");
    if (module->find('/') != std::string::npos || !is_regular_file(file)) {
        level.fail("scriptModule", "names no script");
    }
    setup.captions = readCaptionFile(file);
}

void readSettings(Fields& level, LevelSetup& setup) {
    setup.title = level.get<std::string>("title");
    setup.jobSite = level.get<std::string>("jobSite");
    setup.nextLevel = level.get<std::string>("nextLevel");
    if (!LockAndKey::hasPlaceFor(setup.nextLevel)) {
        level.fail("nextLevel", "names no level that can be unlocked: " + setup.nextLevel);
    }
    // Both goals start at 1 because the level divides by them, for its progress and its timer.
    setup.coralGoal = level.getBetween("coralGoal", 1, largestCount);
    setup.levelTimeGoal = level.getBetween("levelTimeGoal", 1, largestCount);
    setup.backgroundSite = level.getBetween("backgroundSite", 1, jobSiteCount);
    setup.seafloorY =
        level.findBetween("seafloorY", reach.top, reach.bottom).value_or(setup.seafloorY);
    setup.wavesY = level.findBetween("wavesY", reach.top, reach.bottom).value_or(setup.wavesY);
    // Compared after both defaults are filled in, so a level that gives only one of the two is
    // checked against the usual value of the other. Equal heights are refused as well.
    if (setup.wavesY >= setup.seafloorY) level.fail("wavesY", "must lie above the seafloorY");
    if (const auto delay = level.findBetween("completionDelay", 0, largestCount)) {
        setup.completionDelay = Milliseconds(*delay);
    }

    // The table may be left out, but if it is there both of its keys are needed. With it, the
    // level leads on to the final scene and not to `nextLevel`.
    level.table("siteFinal", [&](Fields& final) {
        setup.siteFinal = {final.get<std::string>("badge"), final.get<std::string>("finalScene")};
    });
    level.table("setView", [&](Fields& view) { setup.view = readPlace(view); });
}

// The leading space lets the word follow a number directly, as in "more than 8 moving placements",
// and lets scenery add nothing.
std::string bulkName(Bulk bulk) {
    switch (bulk) {
        case Bulk::scenery: return "";
        case Bulk::moving: return " moving";
        case Bulk::large: return " large moving";
    }
    return "";
}

/// The placement just read may not crowd itself, nor any neighbour, past the bound.
void checkCrowding(Fields& fields, const std::vector<Placement>& placements, const Crowd& crowd) {
    // A placement is at distance 0 from itself and so counts itself. One that lies exactly at the
    // radius does not count.
    const auto isNear = [&](const Placement& each, Vec2 around) {
        return each.bulk >= crowd.least && distance(each.at, around) < crowd.radius;
    };
    const Placement& newest = placements.back();
    // A placement below this bulk adds to no count, so whatever held before still holds.
    if (newest.bulk < crowd.least) return;
    // The newest can overfill a neighbour's circle while its own is nearly empty. Take the bound
    // of 4 large ones within 150, with large ones at x -140, -130, -120 and 0 on one level: a
    // fifth at 140 has only the one at 0 near it, but that one now has 5 in reach, itself
    // included. Only placements near the newest gain one, so the others need no new count.
    for (const Placement& neighbour : placements) {
        if (!isNear(neighbour, newest.at)) continue;
        const auto crowded = std::ranges::count_if(
            placements, [&](const Placement& each) { return isNear(each, neighbour.at); });
        if (static_cast<std::size_t>(crowded) > crowd.most) {
            fields.fail("x", "crowds more than " + std::to_string(crowd.most) +
                                 bulkName(crowd.least) + " placements within " +
                                 std::to_string(static_cast<int>(crowd.radius)) + " units");
        }
    }
}

void checkCountOfBulk(Fields& fields, const std::vector<Placement>& placements, Bulk bulk,
                      std::size_t most) {
    // Heavier kinds count towards the lighter bound too: a level with 16 large placements has room
    // for 48 smaller moving ones out of 64.
    const auto count =
        std::ranges::count_if(placements, [&](const Placement& each) { return each.bulk >= bulk; });
    if (static_cast<std::size_t>(count) > most) {
        fields.fail("make", "makes more than " + std::to_string(most) + bulkName(bulk) +
                                " placements in a level");
    }
}

void checkCountOfKind(Fields& fields, const LevelSetup& setup, const LevelVocabulary& vocabulary) {
    const std::string& kind = setup.placements.back().constructor;
    const auto most = vocabulary.mostOfKind.find(kind);
    // A kind without an entry has no bound of its own.
    if (most == vocabulary.mostOfKind.end()) return;
    // The newest is already in the list, so with a bound of 2 the third one fails.
    if (static_cast<std::size_t>(
            std::ranges::count(setup.placements, kind, &Placement::constructor)) > most->second) {
        fields.fail("make", "may make at most " + std::to_string(most->second) + " of " + kind);
    }
}

void readPlacement(Fields& fields, LevelSetup& setup, const LevelVocabulary& vocabulary) {
    const auto kind = fields.get<std::string>("make");
    // The hero starts in the water: placed beyond the walls, he would drift away from the level.
    Placement placement{
        .constructor = kind,
        .ID = fields.find<std::string>("ID").value_or(""),
        .at = kind == "newJellyFish" ? readPlaceInWater(fields, setup) : readPlace(fields),
        .rotation = fields.find<float>("rotation").value_or(0)};

    // Must come before the constructor is called below, as an unknown word has no entry to call.
    const auto constructor = vocabulary.constructors.find(placement.constructor);
    if (constructor == vocabulary.constructors.end()) {
        fields.fail("make", "names no constructor: " + placement.constructor);
    }
    // Refuses both a hero without his ID and anything else that has it. With the check for taken
    // IDs this allows one hero at most, and readLevelFile asks for at least one. The level scene
    // relies on it when it casts the placement with this ID to Hero.
    if ((placement.constructor == "newJellyFish") != (placement.ID == heroID)) {
        fields.fail("ID", std::string("must be \"") + heroID + "\" for the hero, and for it alone");
    }
    // An empty ID means no name, and many placements may go without one.
    if (!placement.ID.empty() &&
        std::ranges::count(setup.placements, placement.ID, &Placement::ID) > 0) {
        fields.fail("ID", "is taken: " + placement.ID);
    }

    // The constructor reads the placement's own keys first, because the bulk may depend on them. A
    // vocabulary without `bulkOf` counts everything as scenery.
    placement.maker = constructor->second(fields);
    placement.bulk = vocabulary.bulkOf ? vocabulary.bulkOf(kind, fields) : Bulk::scenery;
    // Added before the checks, which take the last entry as the newest and include it in their
    // counts.
    setup.placements.push_back(std::move(placement));
    checkCountOfKind(fields, setup, vocabulary);
    checkCountOfBulk(fields, setup.placements, Bulk::moving, mostMoving);
    checkCountOfBulk(fields, setup.placements, Bulk::large, mostLarge);
    for (const Crowd& crowd : crowds) checkCrowding(fields, setup.placements, crowd);
}

}  // namespace

LevelSetup readLevelFile(const Path& file, const LevelVocabulary& vocabulary,
                         const Path& captionFolder) {
    LevelSetup setup{.ID = file.stem()};
    Fields::read(file, [&](Fields& level) {
        readSettings(level, setup);
        readCaptions(level, setup, captionFolder);
        level.tables("placements", [&](Fields& each) {
            // Tested before the placement is read, so the list can reach the bound but not pass
            // it.
            if (setup.placements.size() == mostPlacements) {
                level.fail("placements", "may hold at most " + std::to_string(mostPlacements));
            }
            readPlacement(each, setup, vocabulary);
        });
        if (std::ranges::count(setup.placements, heroID, &Placement::ID) == 0) {
            level.fail("placements", "must hold the hero");
        }
        for (const auto readVariant : vocabulary.variants) readVariant(level, setup);
    });
    return setup;
}

Vec2 readPlace(Fields& fields) {
    static const std::string within = "within " + std::to_string(static_cast<int>(reachBeyond)) +
                                      " of the walls, the floor and the surface";
    return readPlaceWithin(fields, reach, within);
}

// Follows the level's own floor and surface, where readPlace uses the usual ones, so the settings
// must have been read by now.
Vec2 readPlaceInWater(Fields& fields, const LevelSetup& setup) {
    return readPlaceWithin(fields,
                           {leftWallFace, setup.wavesY - surfaceUndersideAboveItsPlace,
                            rightWallFace, setup.seafloorY - floorTopAboveItsPlace},
                           "in the water");
}

std::size_t findPlacement(const LevelSetup& setup, const std::string& name, const Fields& fields,
                          std::string_view key, std::string_view constructor) {
    const auto found = std::ranges::find(setup.placements, name, &Placement::ID);
    // Placements without a name have an empty ID, so an empty name would otherwise find the first
    // of them.
    if (name.empty() || found == setup.placements.end()) {
        fields.fail(key, "names no placement: " + name);
    }
    if (!constructor.empty() && found->constructor != constructor) {
        fields.fail(key, "must name a " + std::string(constructor));
    }
    // The level scene fills `placed` in the order of the placements, so the same index finds the
    // object that was made.
    return found - setup.placements.begin();
}

std::size_t readPlacementName(const LevelSetup& setup, Fields& fields, std::string_view key,
                              std::string_view constructor) {
    return findPlacement(setup, fields.get<std::string>(key), fields, key, constructor);
}

}  // namespace gullywump
