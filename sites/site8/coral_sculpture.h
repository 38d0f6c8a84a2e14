#pragma once

#include "sites/site8/sculpture_catalogue.h"

namespace gullywump {

/// The secret of Atlantis: a pulsing outline with a few sockets in it. Once each socket holds a
/// seed, they all grow rings of coral, and those set off further stages of rings for as long as the
/// capacity lasts, which the player earns by growing coral first.
class CoralSculpture final : public GameObject, public CoralBudget {
public:
    struct Sensor {
        GameObject& body;
        bool active = false;
        Handle<StarterSeed> starter;  ///< Comes a frame after it is filled.
    };

    CoralSculpture(GameScreen& screen, Vec2 at, std::shared_ptr<const SculpturePlan> plan);

    std::vector<Sensor> sensors;

    /// Tells the player to start again, unless the job is done.
    void finalCheck() override;

private:
    Group& newFigure(const char* suffix);
    void newGeoSensor(const SensorPlan& plan);
    void fill(Sensor& sensor, const SensorPlan& plan, Seed& seed);
    void checkSensors();
    void enterFrame() override { checkSensors(); }
    void bloom();
    std::function<void()> onComplete(const Sequel& sequel);
    void startStage(std::size_t number);

    std::shared_ptr<const SculpturePlan> plan_;
    Group& outlineImage_;
    Group& finishedImage_;
};

}  // namespace gullywump
