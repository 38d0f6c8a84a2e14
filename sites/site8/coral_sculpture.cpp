/*
 * Runs a sculpture that is built by bringing seeds to hidden sensors. A seed that touches an
 * unfilled sensor goes to fill, which queues a starter seed there and has checkSensors run after a
 * delay. Once all sensors are filled and their starter seeds made, bloom shows the finished
 * picture and grows the starter seeds. Their onComplete callbacks, built from the plan's sequels,
 * may then start further stages or the final check.
 */
#include "sites/site8/coral_sculpture.h"

#include "engine/display/transition.h"
#include "play/floating_text.h"
#include "play/hero/hero.h"

namespace gullywump {
namespace {

constexpr BodyDefinition sensorBody{.type = BodyType::static_,
                                    .outline = circle(10),
                                    .material = {.friction = 0.2F, .bounce = 0.2F},
                                    .group = sceneryGroup,
                                    .isSensor = true};

constexpr Milliseconds checkDelay = 500ms;
constexpr int capacityPerCoral = 10;

constexpr Milliseconds outlinePulse = 3000ms;
constexpr Milliseconds finishedPulse = 2000ms;
constexpr float bright = 1;
constexpr float faint = 0.05F;

/// Goes to `alpha`, then to and fro for as long as the picture lasts.
void fade(Node& picture, float alpha, Milliseconds time) {
    // Each call aims the next one at the other end: a start at faint goes to 0.05, then 1, then
    // 0.05 again.
    const float next = alpha == bright ? faint : bright;
    transition(picture, {.time = time, .alpha = alpha, .onComplete = [=, &picture] {
                             fade(picture, next, time);
                         }});
}

}  // namespace

CoralSculpture::CoralSculpture(GameScreen& screen, Vec2 at,
                               std::shared_ptr<const SculpturePlan> plan)
    : GameObject(screen, {ActorType::geo, at + Vec2{0, 4}, "geo"}), plan_(std::move(plan)),
      outlineImage_(newFigure("_A.png")), finishedImage_(newFigure("_B.png")) {
    finishedImage_.isVisible = false;
    for (const SensorPlan& sensor : plan_->sensors) newGeoSensor(sensor);
    fade(outlineImage_, faint, outlinePulse);
}

Group& CoralSculpture::newFigure(const char* suffix) {
    // The outline and the finished picture are laid out from the same copies, so that one lies
    // exactly over the other.
    Group& figure = newGroup(*this);
    for (const auto& [offset, turn] : plan_->copies) {
        newImage(figure, plan_->pictures + suffix, {offset, plan_->size}).setRotation(turn);
    }
    return figure;
}

void CoralSculpture::newGeoSensor(const SensorPlan& plan) {
    GameObject& body = newHiddenDisc(display_object, {.at = position() + plan.offset}, sensorBody);
    // The index is the place that the push_back below fills, and it stays right while sensors is
    // still growing. The plan may be held by reference because plan_ keeps it alive as long as the
    // sculpture.
    body.listenForCollisions([this, &plan, index = sensors.size()](const Contact& contact) {
        // Even a seed that another sensor has just taken: one drop may fill two close ones.
        const bool isSeed = contact.other.actorType == ActorType::seed;
        if (contact.phase == Phase::began && isSeed && !sensors[index].active) {
            fill(sensors[index], plan, static_cast<Seed&>(contact.other));
        }
    });
    sensors.push_back({body});
}

void CoralSculpture::fill(Sensor& sensor, const SensorPlan& plan, Seed& seed) {
    const StarterSeedParameters starter{.at = sensor.body.position(),
                                        .coralType = seed.coralType,
                                        .ring = plan.ring,
                                        .onComplete = onComplete(plan.sequel)};
    // Queued, not made here, in the middle of a collision. Until the queue is worked through,
    // sensor.starter stays empty although the sensor is active, which checkSensors allows for.
    display_object.propsToAdd.emplace_back(
        [this, &sensor, starter] { sensor.starter = newStarterSeed(display_object, starter); });
    if (!seed.removeFlag) seed.setRemovalFlag(true);  // It pops once, whatever it fills.
    // Set at once, so that a second seed cannot fill the same sensor while the starter seed is
    // still waiting.
    sensor.active = true;
    clock().after(*this, checkDelay, [this] { checkSensors(); });
}

void CoralSculpture::checkSensors() {
    // The finished picture's visibility doubles as the mark that bloom has run, so a check still
    // due from another sensor does nothing.
    if (finishedImage_.isVisible || !std::ranges::all_of(sensors, &Sensor::active)) return;
    // A pause can keep the last starter seed waiting: look again on each frame after it.
    if (std::ranges::any_of(sensors, [](const Sensor& each) { return !each.starter; })) {
        return startStepping();
    }
    stopStepping();
    bloom();
}

void CoralSculpture::bloom() {
    // Without a fixed capacity in the plan, 7 coral heads on the screen give 70.
    capacity = plan_->fixedCapacity.value_or(capacityPerCoral *
                                             display_object.count(ActorType::coralHead));
    finishedImage_.isVisible = true;
    fade(finishedImage_, bright, finishedPulse);

    for (GameObject& object : display_object.objects() | std::views::reverse) {
        if (object.actorType == ActorType::starterSeed) static_cast<StarterSeed&>(object).grow();
    }
    // Or the rings would wall him in. Not a sensor: the floor and the walls must still hold him.
    if (scene().hero) scene().hero->setGroup(headThroughCoralGroup);
    scene().setView();
}

std::function<void()> CoralSculpture::onComplete(const Sequel& sequel) {
    // The sequel is held by reference, so it must be one that lies in plan_, as those of the
    // sensors and of the stage seeds do.
    return [this, &sequel] {
        if (sequel.stage) startStage(*sequel.stage);
        if (sequel.isFinalCheck) finalCheck();
    };
}

void CoralSculpture::startStage(std::size_t number) {
    // Stages are numbered from 1, so stage 1 is entry 0. Their seeds grow as soon as they are
    // made, unlike those of the sensors, and each has a sequel of its own, so one stage can lead
    // to another.
    for (const StageSeedPlan& seed : plan_->stages.at(number - 1)) {
        newStarterSeed(display_object, {.at = position() + seed.offset,
                                        .coralType = seed.coralType,
                                        .ring = seed.ring,
                                        .geoObject = this,
                                        .onComplete = onComplete(seed.sequel)})
            .grow();
    }
}

void CoralSculpture::finalCheck() {
    // The message is only for a job still unfinished, and it is placed by the hero, so there must
    // be one.
    if (scene().jobComplete || !scene().hero) return;
    newMultiLineText(
        display_object,
        {.at = scene().hero->position() - Vec2{125, 0},
         .text =
             "You need to |build more coral|before growing|Atlantienne Coral.|Restart the job. ",
         .fontsize = 25,
         .delay = 6000ms});
}

}  // namespace gullywump
