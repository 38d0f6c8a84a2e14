#include "engine/physics/world.h"

#include "engine/physics/escapes.h"
#include "engine/physics/float_rounding.h"
#include "engine/physics/physics_error.h"
#include "engine/physics/units.h"

namespace gullywump {
namespace {

// With one step a frame, long jointed chains tear apart under a hard pull.
constexpr int stepsPerFrame = 2;
constexpr float secondsPerStep = 1.0F / (framesPerSecond * stepsPerFrame);
constexpr int velocityIterations = 8;
constexpr int positionIterations = 3;

// Once a step is solved, Box2D sub-steps each body whose path meets scenery, from where it meets
// it, updating all the body's contacts with scenery each time, and each contact may set off nine
// sub-steps: a body squeezed among dozens of corals takes hundreds, for over 100 ms. An
// update costs a few microseconds; a starfish that a ring of coral grows over may take this many.
constexpr int mostSubStepUpdates = 128;

PhysicsNode* nodeOf(b2Body* body) {
    return reinterpret_cast<PhysicsNode*>(body->GetUserData().pointer);
}

}  // namespace

class World::Listener final : public b2ContactListener, public b2DestructionListener {
public:
    explicit Listener(World& world) : world_(world) {}

    void BeginContact(b2Contact* contact) override { record(*contact, Phase::began); }
    void EndContact(b2Contact* contact) override { record(*contact, Phase::ended); }
    void PreSolve(b2Contact* contact, const b2Manifold*) override {
        record(*contact, {});
        if (isSubStepping_) limitSubSteps(*contact);
    }
    // Box2D updates contacts before it solves a step and while it sub-steps it, and reports what it
    // has solved in between: an update after a report is for a sub-step.
    void PostSolve(b2Contact*, const b2ContactImpulse*) override { isSubStepping_ = true; }

    void stepBegins() {
        isSubStepping_ = false;
        subStepUpdates_.clear();
    }

    void SayGoodbye(b2Joint* joint) override { world_.pivots_.erase(joint); }
    void SayGoodbye(b2Fixture*) override {}

private:
    // One past its share sits out the rest of the sub-steps: the step has solved its contacts
    // already, and the next step turns them on again.
    void limitSubSteps(b2Contact& contact) {
        for (b2Body* body : {contact.GetFixtureA()->GetBody(), contact.GetFixtureB()->GetBody()}) {
            if (body->GetType() != b2_dynamicBody || ++updatesOf(*body) <= mostSubStepUpdates) {
                continue;
            }
            for (auto* edge = body->GetContactList(); edge != nullptr; edge = edge->next) {
                edge->contact->SetEnabled(false);
            }
        }
    }

    int& updatesOf(const b2Body& body) {
        const auto found = std::ranges::find(subStepUpdates_, &body, &SubStepped::body);
        if (found != subStepUpdates_.end()) return found->updates;
        subStepUpdates_.push_back({&body});
        return subStepUpdates_.back().updates;
    }

    void record(b2Contact& contact, std::optional<Phase> phase) {
        // Outside a step, a contact only ends because a body was removed or changed its type.
        if (!world_.box2d_->IsLocked()) return;
        PhysicsNode* a = nodeOf(contact.GetFixtureA()->GetBody());
        PhysicsNode* b = nodeOf(contact.GetFixtureB()->GetBody());
        for (const Report& report : {Report{a, b, phase}, Report{b, a, phase}}) {
            if (phase ? report.node->wantsContacts : report.node->wantsPreCollisions) {
                world_.reports_.push_back(report);
            }
        }
    }

    struct SubStepped {
        const b2Body* body;
        int updates = 0;
    };

    World& world_;
    bool isSubStepping_ = false;
    /// Kept from step to step, so that a step allocates nothing.
    std::vector<SubStepped> subStepUpdates_;
};

World::World(Node& owner, Vec2 gravity)
    : listener_(std::make_unique<Listener>(*this)),
      box2d_(std::make_unique<b2World>(unscaled(requireFinite(gravity, "gravity")))),
      escapes_(std::make_unique<EscapeGuard>()) {
    box2d_->SetContactListener(listener_.get());
    box2d_->SetDestructionListener(listener_.get());
    box2d_->SetAutoClearForces(false);
    owner.clock().repeat(Clock::Round::physics, owner, [this] {
        if (!isPaused_ && !isBroken_) runFrame();
        return true;
    });
}

World::~World() = default;

Vec2 World::gravity() const { return {box2d_->GetGravity().x, box2d_->GetGravity().y}; }

void World::setGravity(Vec2 gravity) {
    if (gravity == this->gravity()) return;
    box2d_->SetGravity(unscaled(requireFinite(gravity, "gravity")));
    for (b2Body* body = box2d_->GetBodyList(); body != nullptr; body = body->GetNext()) {
        body->SetAwake(true);
    }
}

Handle<Pivot> World::newPivot(PhysicsNode& first, PhysicsNode& second, Vec2 anchor,
                              std::optional<Limits> limits) {
    if (first.body_ == nullptr || second.body_ == nullptr) return {};
    b2RevoluteJointDef definition;
    definition.Initialize(first.body_, second.body_, toMetres(requireFinite(anchor, "a pivot")));
    if (limits) {
        definition.enableLimit = true;
        definition.lowerAngle = toRadians(limits->lower);
        definition.upperAngle = toRadians(limits->upper);
    }
    auto* joint = static_cast<b2RevoluteJoint*>(box2d_->CreateJoint(&definition));
    return pivots_.try_emplace(joint, *joint).first->second;
}

void World::remove(const Handle<Pivot>& pivot) {
    if (!pivot) return;
    b2Joint* joint = &pivot->joint_;
    pivots_.erase(joint);
    box2d_->DestroyJoint(joint);
}

Vec2 World::shortOfBoundaries(Vec2 from, Vec2 to, float clearance) const {
    const auto hit = EscapeGuard::firstBoundaryAlong(
        *box2d_, toMetres(requireFinite(from, "a path")), toMetres(requireFinite(to, "a path")));
    if (!hit) return to;
    const Vec2 way = to - from;
    // Met slantwise, a face keeps the disc further off along the way.
    const float slant = std::abs(way.x * hit->normal.x + way.y * hit->normal.y) / length(way);
    const float back = slant > 0 ? clearance / slant : length(way);
    return from + way * std::max(0.0F, hit->fraction - back / length(way));
}

void World::runFrame() {
    for (int stepsLeft = stepsPerFrame; stepsLeft > 0; --stepsLeft) {
        if (!step()) return;
        if (stepsLeft == 1) box2d_->ClearForces();
        if (stepsLeft == 1 || !reports_.empty()) followBodies();
        deliverReports();
    }
}

bool World::step() {
    std::optional<PhysicsError> error;
    {
        const FloatRounding asOnEveryMachine;
        escapes_->remember(*box2d_);
        listener_->stepBegins();
        const auto start = std::chrono::steady_clock::now();
        box2d_->Step(secondsPerStep, velocityIterations, positionIterations);
        timeInSolver_ += std::chrono::steady_clock::now() - start;
        error = findNonFiniteBody();
        if (!error) escapes_->bringBack();
    }
    if (error) {
        isBroken_ = true;
        if (!onBreakdown) throw *error;
        onBreakdown(*error);
        return false;
    }
    return true;
}

// A joint pulled apart can fling its bodies to infinity, which Box2D takes without a word until it
// aborts, or spends seconds on a step.
std::optional<PhysicsError> World::findNonFiniteBody() const {
    for (const b2Body* body = box2d_->GetBodyList(); body != nullptr; body = body->GetNext()) {
        if (!body->GetPosition().IsValid() || !body->GetLinearVelocity().IsValid() ||
            !b2IsValid(body->GetAngle()) || !b2IsValid(body->GetAngularVelocity())) {
            return PhysicsError("a body has been flung out of the world, to no finite place");
        }
    }
    return std::nullopt;
}

void World::followBodies() {
    for (b2Body* body = box2d_->GetBodyList(); body != nullptr; body = body->GetNext()) {
        if (body->IsAwake()) nodeOf(body)->followBody();
    }
}

void World::deliverReports() {
    // An earlier handler may have removed either node, or made it stop listening.
    for (const auto& [node, other, phase] : reports_) {
        if (node->isGone() || other->isGone()) continue;
        if (phase && node->wantsContacts) node->onContact(*phase, *other);
        if (!phase && node->wantsPreCollisions) node->onPreCollision(*other);
    }
    reports_.clear();
}

}  // namespace gullywump
