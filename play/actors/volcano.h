#pragma once

#include "play/actors/lava.h"

namespace gullywump {

/// What is not given is left to chance.
struct VolcanoParameters {
    Vec2 at;
    std::optional<int> interval;     ///< Frames between eruptions.
    std::optional<int> eruptTarget;  ///< Blobs in the first eruption; later ones have one fewer.
    std::optional<int> numEruptions;
    float pull = LavaParameters{}.pull;
};

/// Erupts at fixed frames of the scene, unless there is plenty of lava about already.
class Volcano final : public GameObject {
public:
    Volcano(GameScreen& screen, const VolcanoParameters& parameters);

private:
    void erupt();
    void enterFrame() override;

    float pull_;
    int eruptTarget_;
    bool erupting_ = false;
    int timeCount_ = 0;
    int eruptTimes_ = 0;
};

Volcano& newVolcano(GameScreen& screen, const VolcanoParameters& parameters);

}  // namespace gullywump
