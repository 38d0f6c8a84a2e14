/*
 * Adds up past failures that bear on an object, each weakened by age and by how loosely it
 * matches.
 */
#include "tools/autopilot/grudges.h"

namespace gullywump {
namespace {

constexpr float halfLife = 2000;  // In frames.
constexpr float neighbourhood = 70;
constexpr float shareOfNeighbours = 0.6F;

}  // namespace

void Grudges::add(GameObject& object, float cost, int frame) {
    grudges_.push_back({object, object.actorType, object.position(), cost, frame});
}

float Grudges::against(const GameObject& object, int frame) const {
    float sum = 0;
    for (const Grudge& grudge : grudges_) {
        const bool isSame = grudge.object.get() == &object;
        const bool isThere = distance(grudge.at, object.position()) < neighbourhood;
        if (!isSame && !(isThere && grudge.type == object.actorType)) continue;
        // The full cost needs the same object in the same place; otherwise 0.6 of it counts. A
        // cost of 10 weighs 5 after 2000 frames, or 3 for a neighbour of the same type.
        sum += grudge.cost * (isSame && isThere ? 1 : shareOfNeighbours) *
               std::exp2(static_cast<float>(grudge.frame - frame) / halfLife);
    }
    return sum;
}

}  // namespace gullywump
