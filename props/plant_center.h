#pragma once

#include "play/actors/red_crab.h"

namespace gullywump {

// The pinwheel's hub is the same disc.
constexpr const char* hubPicture = "plantcenter.png";
constexpr Size hubSize{50, 51};
constexpr Outline hubOutline = circle(25);
constexpr Material hubMaterial{.density = 1, .friction = 0.1F, .bounce = 0.4F};

/// The float from which a kelp plant hangs. It lifts, may spin, and may carry a crab to a target.
class PlantCenter final : public GameObject {
public:
    PlantCenter(GameScreen& screen, Vec2 at, float lift);

    float bouyancy;  ///< Its vertical force: negative is up.
    float spin = 0;  ///< Its torque.
    Handle<RedCrab> rider;

    /// Sends plant and rider after the target, for as long as the rider lasts.
    void setTarget(GameObject& target);

private:
    void enterFrame() override;

    Handle<GameObject> target_;
};

PlantCenter& newPlantCenter(GameScreen& screen, Vec2 at, float bouyancy);

}  // namespace gullywump
