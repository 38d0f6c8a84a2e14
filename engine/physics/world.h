#pragma once

#include <unordered_map>

#include "engine/physics/physics_error.h"
#include "engine/physics/physics_node.h"
#include "engine/physics/pivot.h"

class b2Joint;
class b2World;

namespace gullywump {

class EscapeGuard;

/// A Box2D world that steps with the clock, with Box2D's sharp edges filed off: contacts are
/// reported after the step, where any change is safe, and handles to lost joints read as empty.
class World : public Tracked {
public:
    /// Steps for as long as `owner` is on the display. Gravity is in metres per second squared.
    World(Node& owner, Vec2 gravity);
    ~World();

    Vec2 gravity() const;
    void setGravity(Vec2 gravity);

    bool isPaused() const { return isPaused_; }
    void pause() { isPaused_ = true; }
    void start() { isPaused_ = false; }

    /// Empty if either node has no body.
    Handle<Pivot> newPivot(PhysicsNode& first, PhysicsNode& second, Vec2 anchor,
                           std::optional<Limits> limits = {});

    /// Does nothing to a joint that has gone already.
    void remove(const Handle<Pivot>& pivot);

    /// The point on the way from `from` to `to` at which a disc of radius `clearance` just meets
    /// the first wall, floor or surface across it, but no nearer than `from`; `to` itself if the
    /// way crosses none.
    Vec2 shortOfBoundaries(Vec2 from, Vec2 to, float clearance) const;

    /// Told once, when a step has flung a body to no finite place; the world then steps no more.
    /// Without it, that step throws PhysicsError.
    std::function<void(const PhysicsError& error)> onBreakdown;

    /// All the time spent inside Box2D's step so far, for the benchmark.
    std::chrono::nanoseconds timeInSolver() const { return timeInSolver_; }

private:
    friend class PhysicsNode;
    class Listener;

    struct Report {
        PhysicsNode* node;
        PhysicsNode* other;
        std::optional<Phase> phase;  ///< None for a pre-collision.
    };

    void runFrame();
    /// False if it has broken the world.
    bool step();
    void followBodies();
    void deliverReports();
    std::optional<PhysicsError> findNonFiniteBody() const;

    std::unique_ptr<Listener> listener_;
    std::unique_ptr<b2World> box2d_;
    std::unique_ptr<EscapeGuard> escapes_;
    std::unordered_map<const b2Joint*, Pivot> pivots_;
    std::vector<Report> reports_;
    std::chrono::nanoseconds timeInSolver_{};
    bool isPaused_ = false;
    bool isBroken_ = false;  ///< By a number that is not finite: it steps no more.
};

}  // namespace gullywump
