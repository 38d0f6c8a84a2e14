/*
 * Builds floating plants from tables of blades pinned round a `PlantCenter`. The tables hold
 * offsets from the float, which are added to its position, so a plant keeps its shape wherever it
 * is laid. Blades are pinned either straight to the float or in a chain, each to the one before
 * it, and a crab can be seated on top. Once built, the plant is moved by the float's own frame
 * step.
 */
#include "props/kelp.h"

#include "props/seaweed.h"

namespace gullywump {
namespace {

/// Points are from the float's centre.
struct BladePlan {
    char seaWeedType;
    Vec2 centre;
    float rotation;
    Vec2 pivot;
};

// The order matters, as each blade hangs from the one before. The second is centred at y 184 and
// pinned at 125, between its own centre and the first blade's at 70.
constexpr BladePlan leftStrand[] = {{'B', {-40, 70}, -150, {-14, 15}},
                                    {'B', {-54, 184}, -180, {-58, 125}},
                                    {'B', {-40, 300}, -180, {-47, 242}}};
constexpr BladePlan rightStrand[] = {{'B', {45, 65}, 150, {9, 16}},
                                     {'B', {60, 172}, -180, {54, 114}},
                                     {'B', {82, 245}, -172, {84, 187}}};

constexpr BladePlan leftBlade{'C', {-74, 17}, -103, {-19, 2}};
constexpr BladePlan topBlade{'C', {-6, -75}, -4, {1, -20}};
constexpr BladePlan rightBlade{'C', {73, -15}, 77, {19, 0}};
constexpr BladePlan bottomBlade{'C', {16, 75}, 167, {0, 21}};

constexpr float usualLift = -55;
constexpr float starLift = -34;
constexpr Limits starFlex{-90, 90};

constexpr Vec2 saddle{0, -34};
constexpr Vec2 saddlePivot{0, -21};
constexpr Limits saddleSway{-10, 10};

GameObject& addBlade(PlantCenter& hub, GameObject& stem, const BladePlan& plan,
                     std::optional<Limits> limits = {}) {
    GameObject& blade = newSeaWeed(
        hub.display_object,
        {.at = hub.position() + plan.centre, .seaWeedType = plan.seaWeedType, .isPhysical = true});
    // Turned before it is pinned, so that the joint is made with the blade already at its planned
    // angle.
    blade.setRotation(plan.rotation);
    stem.pinLimb(blade, hub.position() + plan.pivot, limits);
    return blade;
}

/// Each blade overlaps the one that hangs from it.
void addStrand(PlantCenter& hub, GameObject& stem, std::span<const BladePlan> plans) {
    if (plans.empty()) return;
    GameObject& blade = addBlade(hub, stem, plans.front());
    // The rest of the strand is built, and raised, before this blade is raised. With three blades
    // the third goes to the front first and the first last, so each ends up above the one that it
    // carries.
    addStrand(hub, blade, plans.subspan(1));
    blade.toFront();
}

void addRider(PlantCenter& hub) {
    // The float must know its rider, as `setTarget` does nothing without one.
    hub.rider = newRedCrab(hub.display_object, hub.position() + saddle);
    hub.pinLimb(*hub.rider, hub.position() + saddlePivot, saddleSway);
}

}  // namespace

PlantCenter& kelp2(GameScreen& screen, Vec2 at) {
    PlantCenter& hub = newPlantCenter(screen, at, usualLift);
    addStrand(hub, hub, leftStrand);
    addStrand(hub, hub, rightStrand);
    hub.toFront();
    return hub;
}

PlantCenter& kelp3(GameScreen& screen, Vec2 at) {
    PlantCenter& hub = newPlantCenter(screen, at, starLift);
    // Sign and strength are drawn apart, so the torque lies in 15 to 30 or -30 to -15 and the star
    // is never left without a spin.
    const int sign = hub.random(1, 2) == 1 ? 1 : -1;
    hub.spin = static_cast<float>(sign * hub.random(15, 30));
    for (const BladePlan& plan : {leftBlade, topBlade, rightBlade, bottomBlade}) {
        addBlade(hub, hub, plan, starFlex);
    }
    hub.toFront();
    return hub;
}

PlantCenter& kelp4(GameScreen& screen, Vec2 at) {
    PlantCenter& hub = newPlantCenter(screen, at, usualLift);
    addBlade(hub, hub, leftBlade);
    // The crab takes the top, where `kelp3` has its fourth blade.
    addRider(hub);
    addBlade(hub, hub, rightBlade);
    addBlade(hub, hub, bottomBlade);
    hub.toFront();
    return hub;
}

PlantCenter& kelp5(GameScreen& screen, Vec2 at) {
    PlantCenter& hub = kelp2(screen, at);
    addRider(hub);
    return hub;
}

}  // namespace gullywump
