#pragma once

#include "engine/core/handle.h"

class b2RevoluteJoint;

namespace gullywump {

/// How far the second body of a pivot may turn against the first, from how they stood when it was
/// made, in degrees.
struct Limits {
    float lower = 0;
    float upper = 0;
};

/// A pin through two bodies, which then no longer collide. It goes when either of them does.
class Pivot : public Tracked {
public:
    explicit Pivot(b2RevoluteJoint& joint) : joint_(joint) {}

    /// Degrees, counted like the limits.
    float angle() const;

    /// Switches the motor on. It holds its speed with any torque up to this.
    void enableMotor(float maxTorque);
    void setMotorSpeed(float degreesPerSecond);
    float motorSpeed() const;

private:
    friend class World;

    b2RevoluteJoint& joint_;
};

}  // namespace gullywump
