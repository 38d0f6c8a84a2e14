#pragma once

#include <vector>

#include "play/game_object.h"

namespace gullywump {

float distanceToSegment(Vec2 point, Vec2 from, Vec2 to);

/// The outline of an object's body where it now lies in the world.
class Silhouette {
public:
    /// The object must have a body.
    explicit Silhouette(const GameObject& object);

    Box bounds() const { return bounds_; }

    /// Nothing for a point inside.
    float distanceTo(Vec2 point) const;

private:
    Vec2 centre_;
    float radius_;
    std::vector<std::vector<Vec2>> polygons_;
    Box bounds_;
};

}  // namespace gullywump
