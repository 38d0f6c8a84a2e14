/*
 * Prices every option that has a berth and hands over the cheapest, or a short wait if there is
 * none. Its memory is fed from two sides: by watching the number of urchins from frame to frame,
 * and by hearing how each task ended. That memory shapes the next list of options, while grudges
 * make a target dearer after a failure.
 */
#include "tools/autopilot/planner.h"

#include <utility>

#include "play/actors/urchin.h"
#include "tools/autopilot/carrying_tasks.h"
#include "tools/autopilot/fighting_tasks.h"

namespace gullywump {
namespace {

constexpr float grudgeForFailure = 1500;
constexpr float grudgeForCut = 4000;
constexpr int mostWhim = 150;

constexpr int framesToFindUrchin = 200;
constexpr int framesAtALoss = 40;

template <class Kind>
bool is(const Task& task) {
    return dynamic_cast<const Kind*>(&task) != nullptr;
}

}  // namespace

void Planner::watch(const Survey& survey) {
    // A starfish that has eaten lays its seeds, and the last takes a moment to land.
    constexpr int framesToLay = Urchin::seedsPerMeal * Urchin::framesPerSeed + 6;
    // A fall in number is taken for a meal, whatever its cause. The count starts at zero, so the
    // first frame cannot look like one.
    if (std::exchange(urchinCount_, survey.urchins.size()) > survey.urchins.size()) {
        memory_.lastSeedDue = survey.frame + framesToLay;
        memory_.gripsSinceMeal = 0;
    }
}

std::unique_ptr<Task> Planner::choose(const Survey& survey, const Navigator& navigator) {
    const Routes& routes = navigator.routes();
    std::unique_ptr<Task> best =
        std::make_unique<Wait>(survey.hero, survey.hero.position(), framesAtALoss);
    float lowestCost = INFINITY;
    for (auto& [task, reluctance] : listOptions(survey, navigator.chart(), memory_)) {
        const auto berth = routes.findBerth(task->wish(survey));
        if (!berth) continue;
        float cost = berth->cost + reluctance + grudges_.against(*task->target, survey.frame) +
                     static_cast<float>(whim_.between(0, mostWhim));
        // Regret is worked out only for an option that would win without it, and may then still
        // lose it the place. This holds good only as long as no regret is negative.
        if (cost < lowestCost) cost += task->regret(survey, routes, berth->at);
        if (cost >= lowestCost) continue;
        lowestCost = cost;
        best = std::move(task);
    }
    return best;
}

void Planner::noteEnd(const Task& task, Progress progress, const Survey& survey) {
    const bool wasWait = is<Wait>(task);
    memory_.waitsInARow = wasWait ? memory_.waitsInARow + 1 : 0;
    // A wait neither adds to a run of snags nor breaks it.
    if (!wasWait) memory_.snagsInARow = progress == Progress::snagged ? memory_.snagsInARow + 1 : 0;

    GameObject* target = task.target.get();
    // A wait chosen for want of anything better has the hero as its target, and he is borne no
    // grudge.
    if (target == nullptr || target == &survey.hero) return;
    if (progress == Progress::done && target->actorType == ActorType::starfish)
        ++memory_.gripsSinceMeal;
    if (progress == Progress::done && is<PullLever>(task)) memory_.pulledLevers.push_back(target);
    if (progress == Progress::done && is<DropOn>(task)) {
        memory_.starfishBusyUntil = survey.frame + framesToFindUrchin;
    }

    // A drop may miss, and a log only needs moving once: neither is soon worth doing again.
    const bool isOneOff =
        is<DropOn>(task) || (survey.heldJunk && survey.heldJunk->object == target);
    if (progress != Progress::done || isOneOff) {
        grudges_.add(*target, progress == Progress::cut ? grudgeForCut : grudgeForFailure,
                     survey.frame);
    }
}

}  // namespace gullywump
