/*
 * Steers the hero along a path that is planned anew every so often. makeFor refreshes chart and
 * routes, picks a berth when it has no path, and aims at a waypoint a little ahead; drift passes
 * that velocity through a Lookout to the helm. noteSnag marks the chart and sets a short retreat,
 * which overrides makeFor's heading until it runs out.
 */
#include "tools/autopilot/navigator.h"

#include "tools/autopilot/lookout.h"

namespace gullywump {
namespace {

constexpr int framesPerBearings = 15;

constexpr float cruisingSpeed = 300;
constexpr float speedPerUnitAway = 5;
constexpr int waypointsAhead = 5;
constexpr float berthRadius = 70;
constexpr int framesOfBacking = 18;

Vec2 nearestIn(const Box& box, Vec2 point) {
    return {std::clamp(point.x, box.left, box.right), std::clamp(point.y, box.top, box.bottom)};
}

}  // namespace

void Navigator::takeBearings(const Survey& survey) {
    // The chart comes first, because the routes are planned on it.
    chart_.update(survey);
    routes_.planFrom(survey.hero.position());
    bearingsFrame_ = survey.frame;
    path_.clear();
}

std::optional<Vec2> Navigator::makeFor(const Survey& survey, const BerthWish& wish, Vec2 sway) {
    if (survey.frame >= bearingsFrame_ + framesPerBearings) takeBearings(survey);
    // The wish is looked at only when there is no path, so a changed one takes effect at the next
    // bearings.
    if (path_.empty()) {
        const auto berth = routes_.findBerth(wish);
        if (!berth) return std::nullopt;
        path_ = routes_.pathTo(berth->at);
    }
    const Vec2 head = survey.hero.position();
    const Vec2 berth = path_.back();
    // The path has to be short as well, under 210 in all, so that a near berth is not taken for
    // reached when the way to it is a long detour.
    const bool hasArrived = distance(head, berth) < berthRadius && chart_.isInSight(head, berth) &&
                            static_cast<float>(path_.size()) * grid::cellSize < 3 * berthRadius;
    Vec2 way = (hasArrived ? nearestIn(wish.bounds, berth + sway) : nextWaypoint(head)) - head;
    if (survey.frame < backingUntil_) way = backwards_;
    // Full speed from 60 away; at 20 it is 100, so that he eases into the berth.
    const float speed = std::min(length(way) * speedPerUnitAway, cruisingSpeed);
    drift(survey, withLength(way, speed), wish.prey);
    return berth;
}

void Navigator::drift(const Survey& survey, Vec2 velocity, const GameObject* prey) {
    helm_.swim(survey, Lookout(survey, chart_, prey).safestVelocity(velocity, caution));
}

void Navigator::noteSnag(const Survey& survey) {
    if (path_.empty()) return;
    const Vec2 head = survey.hero.position();
    const Vec2 ahead = nextWaypoint(head);
    // Halfway to the waypoint, as the obstacle is ahead of the head and not at it.
    chart_.noteSnag(lerp(head, ahead, 0.5F), survey.frame);
    // A little to one side, and another each time, to shake loose.
    const float skew = static_cast<float>(survey.frame % 120 - 60);
    backwards_ = upDirection(rotationTowards(head - ahead) + skew) * cruisingSpeed;
    backingUntil_ = survey.frame + framesOfBacking;
}

Vec2 Navigator::nextWaypoint(Vec2 head) const {
    const auto nearest =
        std::ranges::min_element(path_, {}, [&](Vec2 point) { return distance(point, head); });
    // Stops at the last point: on a path of 8 with the nearest at index 5, it is index 7. The path
    // must not be empty.
    return *std::ranges::next(nearest, waypointsAhead, path_.end() - 1);
}

}  // namespace gullywump
