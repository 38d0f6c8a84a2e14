/*
 * Hands each frame's survey first to the planner and the referee, and then to the task in hand.
 * When there is no task, fresh bearings are taken and the planner picks one. It is kept until its
 * progress is anything but under way, and the next is chosen on a later frame. Once the sculpture
 * is full no task is worked at, though both watchers still run.
 */
#include "tools/autopilot/pilot.h"

#include <utility>

namespace gullywump {
namespace {

constexpr int longestTask = 900;
constexpr int longestAtBerth = 170;
constexpr float stuckRadius = 60;
constexpr int framesStuck = 100;

constexpr float framesToLoseCaution = 4000;
constexpr float leastCaution = 0.3F;

std::ostream& operator<<(std::ostream& stream, Vec2 point) {
    return stream << '(' << std::lround(point.x) << ", " << std::lround(point.y) << ')';
}

void report(std::ostream& log, const Survey& survey, const Task& task, Progress progress) {
    constexpr const char* progressNames[] = {"under way", "done", "failed", "snagged", "cut"};
    log << survey.frame << ": " << task.name << ' ';
    if (task.target && task.target.get() != &survey.hero) {
        log << nameOf(task.target->actorType) << ' ' << task.target->position() << ' ';
    }
    log << progressNames[static_cast<int>(progress)] << " at " << survey.hero.position() << ", "
        << survey.circles.size() << " segments, " << survey.heldSeeds.size() << " held, "
        << survey.seeds.size() << " loose, " << survey.urchins.size() << " urchins, "
        << survey.corals.size() << " corals\n";
}

}  // namespace

void Pilot::fly(const Survey& survey) {
    planner_.watch(survey);
    referee_.watch(survey, planner_.memory());
    if (survey.isSculptureFull()) return;

    const auto drought = static_cast<float>(referee_.framesWithoutProgress());
    // After 2000 frames without progress his caution is 0.5, and from 2800 on it stays at 0.3.
    navigator_.caution = std::max(1 - drought / framesToLoseCaution, leastCaution);
    if (!task_) beginTask(survey);
    if (const Progress progress = workAtTask(survey); progress != Progress::underWay) {
        endTask(survey, progress);
    }
}

void Pilot::beginTask(const Survey& survey) {
    navigator_.takeBearings(survey);
    task_ = planner_.choose(survey, navigator_);
    taskBegan_ = lastMoved_ = survey.frame;
}

Progress Pilot::workAtTask(const Survey& survey) {
    const int framesAtBerth = task_->framesAtBerth();
    // The exchange has to come before any return, so that one lost segment is told only once. A
    // loss ends the task only at the berth; on the way there he swims on.
    const bool wasCut = std::exchange(segments_, survey.circles.size()) > survey.circles.size();
    if (wasCut && framesAtBerth > 0) return Progress::cut;

    if (distance(survey.hero.position(), lastPlace_) > stuckRadius) {
        lastPlace_ = survey.hero.position();
        lastMoved_ = survey.frame;
    }
    // Time at the berth is taken off, as he may keep still there while he works: 250 frames in one
    // place, 160 of them at the berth, make 90, which is no snag.
    if (survey.frame - lastMoved_ - framesAtBerth > framesStuck) return Progress::snagged;
    if (framesAtBerth > longestAtBerth || survey.frame > taskBegan_ + longestTask) {
        return Progress::failed;
    }
    return task_->work({survey, navigator_, helm_});
}

void Pilot::endTask(const Survey& survey, Progress progress) {
    if (log_ != nullptr) report(*log_, survey, *task_, progress);
    if (progress == Progress::snagged) navigator_.noteSnag(survey);
    planner_.noteEnd(*task_, progress, survey);
    task_.reset();
}

}  // namespace gullywump
