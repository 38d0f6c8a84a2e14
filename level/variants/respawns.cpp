/*
 * Refills a level with crabs and urchins while it runs, in two separate rhythms. The crabRespawn
 * variant acts when a new gust begins and so depends on gustCurrent, while poolRespawn adds its
 * own per-tick check once the placements are made. Both read their places up front, copy them into
 * the step, and look at the number of actors on the screen before they add more.
 */
#include "level/level_scene.h"
#include "level/variants/variants.h"
#include "play/actors/red_crab.h"
#include "play/actors/urchin.h"
#include "play/hero/hero.h"

namespace gullywump {
namespace {

constexpr int poolCheckTicks = 301;
// Each gust sends a crab to every point while there are fewer than `below`, so these bound the
// crabs that a level can gather, at twice what any level that ships asks for.
constexpr int mostCrabsWanted = 16;
constexpr std::size_t mostCrabPoints = 4;
constexpr int poolStock = 2;

void sendCrab(LevelScene& level, Vec2 at) {
    newRedCrab(*level.gameScreen, at).setGetTarget(*level.hero);
}

}  // namespace

void readCrabRespawn(Fields& fields, LevelSetup& setup) {
    fields.table("crabRespawn", [&](Fields& respawn) {
        const int threshold = respawn.getBetween("below", 1, mostCrabsWanted);
        std::vector<Vec2> points;
        respawn.tables("points", [&](Fields& point) {
            if (points.size() == mostCrabPoints) {
                respawn.fail("points", "may hold at most " + std::to_string(mostCrabPoints));
            }
            points.push_back(readPlace(point));
        });
        if (points.empty()) respawn.fail("points", "is missing");

        // Passes the outer fields and not respawn, because gustCurrent is a field of the level
        // itself.
        addAtEachNewGust(fields, "crabRespawn", setup, [=](LevelScene& level) {
            // The count is taken once and not again between points, so a gust can overshoot: with
            // a threshold of 16 and four points, 15 crabs become 19.
            if (level.gameScreen->count(ActorType::crab) >= threshold) return;
            for (const Vec2 point : points) sendCrab(level, point);
        });
    });
}

void readPoolRespawn(Fields& fields, LevelSetup& setup) {
    fields.table("poolRespawn", [&](Fields& respawn) {
        std::optional<Vec2> crab;
        std::optional<UrchinParameters> urchin;
        respawn.table("crab", [&](Fields& each) { crab = readPlace(each); });
        respawn.table("urchin", [&](Fields& each) {
            urchin = {readPlace(each), each.findLetter("urchinType", urchinTypes).value_or('p')};
        });

        setup.afterPlacements.emplace_back([=](LevelScene& level) {
            level.everyTick([=, &level] {
                if (level.timeCounter % poolCheckTicks != 0) return;
                GameScreen& screen = *level.gameScreen;
                // Adds at most one of each kind per check, so an empty pool takes two checks to
                // reach its stock of 2. A kind whose table is absent is left alone.
                if (crab && screen.count(ActorType::crab) < poolStock) sendCrab(level, *crab);
                if (urchin && screen.count(ActorType::urchin) < poolStock)
                    newUrchin(screen, *urchin);
            });
        });
    });
}

}  // namespace gullywump
