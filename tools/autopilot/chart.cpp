/*
 * Turns each survey into layers of numbers over the grid: the room around the head, the danger to
 * the tentacles and the toll for swimming through. Room comes from the fixtures, danger needs
 * room, and the toll is built from both before the surcharges for snags, clutter and reef are
 * added. Tentacles are treated as one straight line from the head along `down`, as long as his
 * reach. Noted snags only show in the toll after the next `update`.
 */
#include "tools/autopilot/chart.h"

#include <utility>

#include "tools/autopilot/silhouette.h"

namespace gullywump {
namespace {

constexpr float headRadius = 20;
constexpr float ampleRoom = 60;
constexpr float tollForSqueezing = 5;
constexpr float tightRoom = 26;
constexpr float tollForTightness = 25;
constexpr float tollForKeepOut = 10;
constexpr float snagRadius = 30;
constexpr float tollForSnag = 50;
constexpr int framesSnagLasts = 1500;

constexpr float clutterMargin = 30;
constexpr float tollForWeed = 2;
constexpr float tollForClutter = 12;
constexpr float tollForPinnedLog = 40;

constexpr float stillMargin = 50;
constexpr float restlessMargin = 110;
constexpr float tollForDanger = 25;

constexpr float sightStep = 8;
constexpr float sightStopsShort = 16;

constexpr float reefMargin = 75;
constexpr float tollForReef = 16;

// A log that is stuck for good costs the most and weed the least, so that a route goes through
// weed sooner than through other clutter.
float tollForPushing(const GameObject& piece) {
    if (piece.actorType == ActorType::seaweed) return tollForWeed;
    const bool isPinned = piece.actorType == ActorType::Log && piece.stuck == Stuck::never;
    return isPinned ? tollForPinnedLog : tollForClutter;
}

/// Everywhere that the head can be when what hangs from it comes within `margin` of the point.
Box sweptBox(Vec2 point, Vec2 hang, float margin) {
    // The head can be anywhere from the point itself, when it touches it, back to a whole `hang`
    // away, when only the tip does. For a point at (0, 0) and a hang of (0, 100), the box spans y
    // from -100 to 0 before it grows.
    return Box::around(point, {}).joinedWith(Box::around(point - hang, {})).grownBy(margin);
}

}  // namespace

void Chart::update(const Survey& survey) {
    // Measuring the silhouettes is left out while the number of fixtures stays the same.
    if (std::exchange(fixtureCount_, survey.fixtures.size()) != survey.fixtures.size()) {
        chartFixtures(survey);
    }
    // Must come after the fixtures, whose room it reads, and before the loop, which reads the
    // danger.
    chartHazards(survey);
    for (grid::Cell cell = 0; cell < grid::cellCount; ++cell) {
        // Runs from 0 at 60 units of room to 1 at 20. A room of 40 without danger gives 0.5 and a
        // toll of 2.25; a room of 20 gives 6, and 31 with the toll for tightness.
        const float squeeze = (ampleRoom - room_[cell]) / (ampleRoom - headRadius);
        toll_[cell] = 1 + tollForSqueezing * squeeze * squeeze + tollForDanger * danger_[cell];
        if (room_[cell] < tightRoom) toll_[cell] += tollForTightness;
    }
    // From here on tolls are added, so this must follow the loop, which overwrites the old ones.
    chartBadPlaces(survey.frame);
    chartClutter(survey);
    if (!survey.heldSeeds.empty()) chartReef(survey);
}

bool Chart::fitsHead(grid::Cell cell) const { return room_[cell] >= headRadius; }

bool Chart::isInSight(Vec2 from, Vec2 to) const {
    const float whole = distance(from, to);
    // Points 24 units apart or less are in sight without a look, as no sample falls between the
    // two ends left out.
    for (float gone = sightStep; gone < whole - sightStopsShort; gone += sightStep) {
        if (roomButForCoral_.at(lerp(from, to, gone / whole)) <= 0) return false;
    }
    return true;
}

Vec2 Chart::groundBelow(Vec2 point, Vec2 down) const {
    while (room(point) > sightStep && grid::area.contains(point)) point = point + down * sightStep;
    // Either within a step of something solid, or the first point found outside the area. In open
    // water `down` must not be zero, or the loop would not end.
    return point;
}

void Chart::chartFixtures(const Survey& survey) {
    room_ = roomButForCoral_ = grid::Layer(ampleRoom);
    for (const GameObject* fixture : survey.fixtures) {
        const Silhouette shape(*fixture);
        const bool isCoral = fixture->actorType == ActorType::coralHead;
        // Cells beyond the grown bounds keep the layer's starting value, which is also the most
        // room that is ever recorded.
        grid::forEachIn(shape.bounds().grownBy(ampleRoom), [&](grid::Cell cell, Vec2 centre) {
            const float away = shape.distanceTo(centre);
            room_[cell] = std::min(room_[cell], away);
            if (!isCoral) roomButForCoral_[cell] = std::min(roomButForCoral_[cell], away);
        });
    }
}

void Chart::chartBadPlaces(int frame) {
    const auto charge = [&](const Box& box, float toll) {
        grid::forEachIn(box, [&](grid::Cell cell, Vec2) { toll_[cell] += toll; });
    };
    // A snag noted at frame 100 still counts at frame 1600 and is gone at 1601. Snags that overlap
    // add up.
    std::erase_if(snags_, [&](const Snag& snag) { return frame > snag.frame + framesSnagLasts; });
    for (const Snag& snag : snags_) charge(grid::squareAbout(snag.at, snagRadius), tollForSnag);
    if (keepOut_) charge(*keepOut_, tollForKeepOut);
}

void Chart::chartClutter(const Survey& survey) {
    for (const GameObject* piece : survey.clutter) {
        const Silhouette shape(*piece);
        const float toll = tollForPushing(*piece);
        grid::forEachIn(shape.bounds().grownBy(clutterMargin), [&](grid::Cell cell, Vec2 centre) {
            if (shape.distanceTo(centre) < clutterMargin) toll_[cell] += toll;
        });
    }
}

// Seeds take root on the first coral they brush, which should be the one that he has chosen.
void Chart::chartReef(const Survey& survey) {
    const Vec2 hang = survey.down * survey.reach;
    std::vector<bool> isOverReef(grid::cellCount);
    for (const GameObject* coral : survey.corals) {
        const Vec2 at = coral->position();
        grid::forEachIn(sweptBox(at, hang, reefMargin), [&](grid::Cell cell, Vec2 head) {
            // A cell is charged once however many corals lie near, so a dense reef costs no more
            // than a single coral.
            if (isOverReef[cell] || distanceToSegment(at, head, head + hang) > reefMargin) return;
            isOverReef[cell] = true;
            toll_[cell] += tollForReef;
        });
    }
}

void Chart::chartHazards(const Survey& survey) {
    danger_ = grid::Layer();
    const Vec2 hang = survey.down * survey.reach;
    for (const Hazard& hazard : survey.hazards) {
        const float margin = hazard.isRestless() ? restlessMargin : stillMargin;
        const Box near = sweptBox(hazard.at, hang, hazard.radius + margin);
        grid::forEachIn(near, [&](grid::Cell cell, Vec2 head) {
            // The cheap tests come first, as the line of sight takes many samples.
            if (!fitsHead(cell)) return;
            const float gap = distanceToSegment(hazard.at, head, head + hang) - hazard.radius;
            if (gap >= margin || !isInSight(head, hazard.at)) return;
            // Squared, so that danger rises steeply near the hazard. A gap of 25 with a margin of
            // 50 adds 0.25, and touching or overlapping adds 1.
            const float closeness = std::min(1 - gap / margin, 1.0F);
            danger_[cell] += closeness * closeness;
        });
    }
}

}  // namespace gullywump
