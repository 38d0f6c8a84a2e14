/*
 * Joins a placed log to another placed object with a pivot, once for each hingedLog table. The
 * fields are read and checked up front, but the step that makes the joint runs after the
 * placements, as it looks both bodies up in level.placed by the indexes found while reading.
 */
#include "level/level_scene.h"
#include "level/variants/variants.h"

namespace gullywump {
namespace {

std::optional<Limits> readLimits(Fields& hinge) {
    const auto angles = hinge.find<std::vector<float>>("limits");
    if (!angles) return std::nullopt;
    // The size is tested first, so that front and back are never taken from an empty list. Equal
    // angles pass, while 30 followed by -30 fails.
    if (angles->size() != 2 || angles->front() > angles->back()) {
        hinge.fail("limits", "must be a lower and an upper angle");
    }
    return Limits{angles->front(), angles->back()};
}

}  // namespace

void readHingedLog(Fields& fields, LevelSetup& setup) {
    fields.tables("hingedLog", [&](Fields& hinge) {
        const std::size_t log = readPlacementName(setup, hinge, "log", "newLog");
        const std::size_t anchor = readPlacementName(setup, hinge, "anchor");
        if (anchor == log) hinge.fail("anchor", "cannot be the log itself");

        // The order decides which way the limits count.
        const auto bodies =
            hinge.flag("anchorFirst") ? std::pair(anchor, log) : std::pair(log, anchor);
        setup.afterPlacements.emplace_back([log, bodies, at = readPlaceInWater(hinge, setup),
                                            limits = readLimits(hinge)](LevelScene& level) {
            level.gameScreen->physics.newPivot(*level.placed[bodies.first],
                                               *level.placed[bodies.second], at, limits);
            level.placed[log]->stuck = Stuck::never;
        });
    });
}

}  // namespace gullywump
