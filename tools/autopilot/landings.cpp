/*
 * Proposes places from which to let a burden fall, each priced by what lies below it. Columns of
 * water on either side of the hero are tried, and the ground under every open one is found on the
 * chart. Both public functions share that search and differ in the height of the berth and in what
 * they shun.
 */
#include "tools/autopilot/landings.h"

#include "tools/autopilot/aversion.h"

namespace gullywump {
namespace {

constexpr float searchWidth = 700;
constexpr float searchStep = 70;
constexpr float leastRoom = 35;
constexpr float clearance = 40;  // Between the tentacles' tips and the ground.

constexpr Aversion toCoral{.range = 220, .perUnit = 10};
constexpr Aversion toHazards{.range = 250, .perUnit = 4};
constexpr Aversion toBarnacles{.range = 300, .perUnit = 8};
constexpr Aversion toHighGround{.range = 300, .perUnit = 2};
constexpr Aversion toWhereItWas{.range = 250, .perUnit = 5};
constexpr Aversion toSeeds{.range = 130, .perUnit = 5};

/// Calls `visit(start, ground)` for open water on either side of the hero, level with him or above.
template <class Visit>
void forEachFall(const Survey& survey, const Chart& chart, Visit visit) {
    // From -700 to 700 in steps of 70, which makes 21 columns and at most one landing from each.
    for (float aside = -searchWidth; aside <= searchWidth; aside += searchStep) {
        for (const float rise : {0.0F, 150.0F}) {
            const Vec2 start = survey.hero.position() + Vec2{aside, -rise};
            // A column that is blocked at his own level gets a second chance 150 higher; the first
            // open start ends the search there.
            if (!grid::area.contains(start) || chart.room(start) < leastRoom) continue;
            visit(start, chart.groundBelow(start, survey.down));
            break;
        }
    }
}

}  // namespace

std::vector<Landing> nurseries(const Survey& survey, const Chart& chart) {
    std::vector<Landing> landings;
    forEachFall(survey, chart, [&](Vec2 start, Vec2 ground) {
        // What lands on a ledge may roll off it to anywhere.
        float drawbacks = toCoral.at(distanceToNearest(survey.corals, ground)) +
                          toBarnacles.at(distanceToNearest(survey.barnacles, ground)) +
                          toHighGround.at(ground.y);
        // Hazards add up, whereas of corals and barnacles just the nearest counts.
        for (const Hazard& hazard : survey.hazards) {
            drawbacks += toHazards.at(distance(hazard.at, ground));
        }
        // With a reach of 200 and a fall of 300 the berth is 240 from the ground; with a fall of
        // 100 it is 140, so that it does not rise far above the open start.
        const float height =
            std::min(survey.reach + clearance, distance(start, ground) + clearance);
        landings.push_back({ground - survey.down * height, drawbacks});
    });
    return landings;
}

std::vector<Landing> tipsForJunk(const Survey& survey, const Chart& chart) {
    std::vector<Landing> landings;
    forEachFall(survey, chart, [&](Vec2 start, Vec2 ground) {
        landings.push_back({start - Vec2{0, 2 * clearance},
                            toWhereItWas.at(distance(start, survey.hero.position())) +
                                toCoral.at(distanceToNearest(survey.corals, ground)) +
                                toSeeds.at(distanceToNearest(survey.seeds, ground))});
    });
    return landings;
}

}  // namespace gullywump
