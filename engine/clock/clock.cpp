#include "engine/clock/clock.h"

namespace gullywump {

bool Ticket::isRunning() const {
    const auto task = task_.lock();
    return task && task->owner;
}

void Ticket::cancel() {
    // The task may be the one that is running, so it is only disowned here.
    if (const auto task = task_.lock()) task->owner = {};
}

Ticket Clock::repeat(Round round, Owner owner, std::function<bool()> task) {
    auto& tasks = rounds_[static_cast<std::size_t>(round)];
    tasks.push_back(
        std::make_shared<Ticket::Task>(Ticket::Task{std::move(owner), std::move(task)}));
    return Ticket(tasks.back());
}

Ticket Clock::everyFrame(Owner owner, std::function<void()> listener) {
    return repeat(Round::listeners, std::move(owner), [listener = std::move(listener)] {
        listener();
        return true;
    });
}

Ticket Clock::after(Owner owner, Milliseconds delay, std::function<void()> action) {
    const Frames due = now_ + std::chrono::ceil<Frames>(delay);
    return repeat(Round::timers, std::move(owner), [this, due, action = std::move(action)] {
        if (now_ < due) return true;
        action();
        return false;
    });
}

void Clock::runFrame() {
    ++now_;
    for (auto& tasks : rounds_) {
        // By index: a task may add tasks.
        for (std::size_t i = 0, count = tasks.size(); i < count; ++i) {
            Ticket::Task& task = *tasks[i];
            if (task.owner && !task.run()) task.owner = {};
        }
        std::erase_if(tasks, [](const auto& task) { return !task->owner; });
    }
}

void Clock::runAhead(int frames, const std::function<bool(const Tracked& owner)>& isIncluded,
                     const std::function<bool()>& isDone) {
    const Frames start = now_;
    for (int frame = 0; frame < frames && !isDone(); ++frame) {
        ++now_;
        for (auto& tasks : rounds_) {
            // Nothing is erased here, as a frame that is running may be counting on its places.
            for (std::size_t i = 0, count = tasks.size(); i < count; ++i) {
                Ticket::Task& task = *tasks[i];
                if (task.owner && isIncluded(*task.owner) && !task.run()) task.owner = {};
            }
        }
    }
    now_ = start;
}

}  // namespace gullywump
