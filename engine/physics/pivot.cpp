/*
 * Passes motor settings to a pin's Box2D joint and reads its angle and speed, converting between
 * degrees and radians.
 */
#include "engine/physics/pivot.h"

#include "engine/physics/physics_error.h"
#include "engine/physics/units.h"

namespace gullywump {

float Pivot::angle() const { return toDegrees(joint_.GetJointAngle()); }

void Pivot::enableMotor(float maxTorque) {
    joint_.SetMaxMotorTorque(requireFinite(maxTorque, "a motor's torque"));
    joint_.EnableMotor(true);
}

void Pivot::setMotorSpeed(float degreesPerSecond) {
    // Drives the joint only while the motor is on.
    joint_.SetMotorSpeed(toRadians(requireFinite(degreesPerSecond, "a motor's speed")));
}

float Pivot::motorSpeed() const { return toDegrees(joint_.GetMotorSpeed()); }

}  // namespace gullywump
