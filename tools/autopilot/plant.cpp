#include "tools/autopilot/plant.h"

#include "tools/autopilot/aversion.h"

namespace gullywump {
namespace {

constexpr float flankDistance = 90;
// Seeds that come in from below make a reef grow downwards, away from the surface.
constexpr Aversion dipOfFlank{.range = 420, .perUnit = 0.35F};
constexpr float deepestDip = 85;
constexpr float sameReef = 200;

constexpr Aversion toZombies{.range = 300, .perUnit = 2};
constexpr Aversion toBuryingStarfish{.range = 200, .perUnit = 40};
constexpr Aversion toSurface{.range = 300, .perUnit = 2};

constexpr float reefSpread = 100;
constexpr float spreadPerSeed = 10;
constexpr float costOfWallingIn = 8000;
constexpr float elbowRoom = 150;
constexpr float costOfCramp = 9000;

constexpr float nearestToCentre = 25;
constexpr float framesToEdgeIn = 130;
constexpr int framesToBackOff = 10;

const Dangler& lowestSeed(const Survey& survey) {
    return *std::ranges::max_element(survey.heldSeeds, {}, &Dangler::drop);
}

}  // namespace

std::vector<Vec2> Plant::openFlanks(const GameObject& coral, const Survey& survey) {
    std::vector<Vec2> open;
    const float dip = std::min(dipOfFlank.at(coral.y() - grid::area.top), deepestDip);
    for (const Vec2 flank : {Vec2{-flankDistance, dip}, Vec2{flankDistance, dip}}) {
        const auto isFurtherOut = [&](const GameObject* other) {
            const Vec2 offset = other->position() - coral.position();
            return offset.x * flank.x > 0 && length(offset) < sameReef;
        };
        if (std::ranges::none_of(survey.corals, isFurtherOut)) open.push_back(flank);
    }
    return open;
}

BerthWish Plant::wish(const Survey& survey) const {
    BerthWish beside = hangingOver(survey, lowestSeed(survey).drop);
    // He starts well out, and edges in.
    const float edgedIn = std::min(static_cast<float>(framesAtBerth()) / framesToEdgeIn, 1.0F);
    beside.ideal = beside.ideal + side_ * (1 - edgedIn);
    beside.range += length(side_);
    // Seeds that trail behind him must not close the way that he came.
    if (side_.x < 0) beside.bounds.right = std::max(aim().x - nearestToCentre, beside.bounds.left);
    if (side_.x > 0) beside.bounds.left = std::min(aim().x + nearestToCentre, beside.bounds.right);
    return beside;
}

float Plant::regret(const Survey& survey, const Routes& routes, Vec2 berth) const {
    const auto seeds = std::ssize(survey.heldSeeds);
    const bool endsJob = std::ssize(survey.corals) + seeds >= survey.level.setup.coralGoal;
    if (endsJob || target->actorType != ActorType::coralHead) return 0;

    // The new growth pushes him ahead of it, so it is taken to end at the berth.
    const Vec2 sprout = aim() + side_ / 2;
    const float spread = reefSpread + spreadPerSeed * static_cast<float>(seeds);
    const Vec2 centre =
        berth + withLength(sprout - berth, std::max(distance(sprout, berth), spread));
    return costOfWallingIn * routes.shareCutOff(berth, centre, spread) +
           costOfCramp * (1 - routes.shareOpen(berth + side_, elbowRoom)) +
           toZombies.at(distanceToNearest(survey.zombies, sprout)) +
           toBuryingStarfish.at(distanceToNearest(survey.starfish, sprout)) +
           toSurface.at(sprout.y - grid::area.top);
}

Progress Plant::work(const Cockpit& cockpit) {
    const Survey& survey = cockpit.survey;
    if (survey.heldSeeds.size() < seedsAtStart_ || framesBackingOff_ > 0) {
        // He gives the new coral room, and sees where it has grown before he plants more.
        if (++framesBackingOff_ > framesToBackOff) return Progress::done;
        cockpit.navigator.drift(survey, side_ * 2);
        return Progress::underWay;
    }
    if (target->actorType == ActorType::coralDead) return Progress::failed;
    return fish(cockpit, lowestSeed(survey));
}

}  // namespace gullywump
