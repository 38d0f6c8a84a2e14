/*
 * Looks up the advice for one scene in the hints file. Each level's table is turned into a Hints,
 * and the one whose scene matches is handed back; a scene that is not listed gets the defaults.
 */
#include "tools/autopilot/hints.h"

#include "app/fields.h"

namespace gullywump {
namespace {

Hints readHints(Fields& level) {
    Hints hints{.coralBeforeSculpture = level.find<int>("coralBeforeSculpture").value_or(0),
                .seedsPerTrip = level.find<int>("seedsPerTrip").value_or(0),
                .urchinsReturn = level.flag("urchinsReturn"),
                .lever = level.find<std::string>("lever").value_or("")};
    // The chute and the box stay unset unless their tables exist, so callers can tell absence from
    // a place at the origin.
    level.table("chute", [&](Fields& chute) { hints.chute = chute.point(); });
    level.table("keepOut", [&](Fields& box) {
        hints.keepOut = {box.get<float>("left"), box.get<float>("top"), box.get<float>("right"),
                         box.get<float>("bottom")};
    });
    return hints;
}

}  // namespace

Hints hintsFor(const std::string& scene) {
    Hints wanted;
    Fields::read(GULLYWUMP_HINTS_FILE, [&](Fields& file) {
        file.tables("levels", [&](Fields& level) {
            // Read before the scene is compared, so that a fault in another level's entry is not
            // passed over.
            const Hints hints = readHints(level);
            if (level.get<std::string>("scene") == scene) wanted = hints;
        });
    });
    return wanted;
}

}  // namespace gullywump
