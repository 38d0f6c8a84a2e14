#include "engine/physics/pivot.h"

#include "engine/physics/units.h"

namespace gullywump {

float Pivot::angle() const { return toDegrees(joint_.GetJointAngle()); }

void Pivot::enableMotor(float maxTorque) {
    joint_.SetMaxMotorTorque(maxTorque);
    joint_.EnableMotor(true);
}

void Pivot::setMotorSpeed(float degreesPerSecond) {
    joint_.SetMotorSpeed(toRadians(degreesPerSecond));
}

float Pivot::motorSpeed() const { return toDegrees(joint_.GetMotorSpeed()); }

}  // namespace gullywump
