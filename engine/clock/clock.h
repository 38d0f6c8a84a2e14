#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/clock/time.h"
#include "engine/core/handle.h"

namespace gullywump {

/// Lets something on the clock be stopped before its owner goes. Safe to drop, and to use late.
class Ticket {
public:
    Ticket() = default;

    bool isRunning() const;
    void cancel();

private:
    friend class Clock;

    struct Task {
        Owner owner;
        std::function<bool()> run;
    };

    explicit Ticket(std::weak_ptr<Task> task) : task_(std::move(task)) {}

    std::weak_ptr<Task> task_;
};

/// Game time. Everything that happens by itself is a task here, run once a frame in a fixed order.
/// The clock never pauses: a paused level is one whose listeners choose to do nothing.
class Clock {
public:
    /// The parts of a frame, in order. Listeners come last, so they see what will be drawn.
    enum class Round { timers, transitions, physics, listeners };

    Frames now() const { return now_; }

    /// Runs `task` once a frame for as long as it answers true. Tasks of a round run in the order
    /// in which they were added; one added during its own round starts with the next frame.
    Ticket repeat(Round round, Owner owner, std::function<bool()> task);

    Ticket everyFrame(Owner owner, std::function<void()> listener);
    Ticket after(Owner owner, Milliseconds delay, std::function<void()> action);

    void runFrame();

    /// Runs up to `frames` frames at once for only the tasks whose owners `isIncluded` picks, in
    /// the order that `runFrame` would run them, and stops early once `isDone` holds. Then the time
    /// goes back: for every other task, nothing happened. It may be called within a frame.
    void runAhead(int frames, const std::function<bool(const Tracked& owner)>& isIncluded,
                  const std::function<bool()>& isDone);

private:
    Frames now_{};
    std::array<std::vector<std::shared_ptr<Ticket::Task>>, 4> rounds_;
};

}  // namespace gullywump
