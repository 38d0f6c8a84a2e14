#include "engine/physics/escapes.h"

#include "engine/physics/physics_node.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace gullywump {
namespace {

bool isJoinedApart(const b2Body& body, const b2Body& other) {
    for (const auto* edge = body.GetJointList(); edge != nullptr; edge = edge->next) {
        if (edge->other == &other && !edge->joint->GetCollideConnected()) return true;
    }
    return false;
}

bool filtersMeet(const b2Filter& a, const b2Filter& b) {
    if (a.groupIndex == b.groupIndex && a.groupIndex != 0) return a.groupIndex > 0;
    return (a.maskBits & b.categoryBits) != 0 && (a.categoryBits & b.maskBits) != 0;
}

/// A static fixture that the body would collide with.
bool isSolidFor(const b2Fixture& fixture, const b2Body& body) {
    const b2Body& owner = *fixture.GetBody();
    if (owner.GetType() != b2_staticBody || fixture.IsSensor() || isJoinedApart(body, owner)) {
        return false;
    }
    for (const auto* own = body.GetFixtureList(); own != nullptr; own = own->GetNext()) {
        if (!own->IsSensor() && filtersMeet(own->GetFilterData(), fixture.GetFilterData())) {
            return true;
        }
    }
    return false;
}

bool isBoundary(b2Fixture& fixture) {
    const auto* node =
        reinterpret_cast<const PhysicsNode*>(fixture.GetBody()->GetUserData().pointer);
    return node != nullptr && node->body() != nullptr && node->body()->isBoundary;
}

/// What a way out may pass through. Nothing solid at first; a body hemmed in all round may be
/// lifted over scenery, but never across the walls, floor or surface of the play field.
enum class Barrier { anythingSolid, boundaries };

/// Finds a barrier that a path crosses on its way in. Box2D reports none for a path that starts
/// inside a shape, so a way out of the shape that the body is in is open.
class Crossing final : public b2RayCastCallback {
public:
    Crossing(const b2Body& body, Barrier barrier) : body_(body), barrier_(barrier) {}

    float ReportFixture(b2Fixture* fixture, const b2Vec2&, const b2Vec2&, float) override {
        if (!isSolidFor(*fixture, body_)) return -1;
        if (barrier_ == Barrier::boundaries && !isBoundary(*fixture)) return -1;
        found = true;
        return 0;
    }

    bool found = false;

private:
    const b2Body& body_;
    Barrier barrier_;
};

/// Whether the body, at this place, would overlap anything solid.
class Overlap final : public b2QueryCallback {
public:
    Overlap(const b2Body& body, const b2Transform& place) : body_(body), place_(place) {}

    bool ReportFixture(b2Fixture* fixture) override {
        if (!isSolidFor(*fixture, body_)) return true;
        for (const auto* own = body_.GetFixtureList(); own != nullptr; own = own->GetNext()) {
            for (int32 i = 0; !found && i < own->GetShape()->GetChildCount(); ++i) {
                for (int32 j = 0; !found && j < fixture->GetShape()->GetChildCount(); ++j) {
                    found = b2TestOverlap(own->GetShape(), i, fixture->GetShape(), j, place_,
                                          fixture->GetBody()->GetTransform());
                }
            }
        }
        return !found;
    }

    bool found = false;

private:
    const b2Body& body_;
    const b2Transform& place_;
};

bool crosses(const b2Body& body, Barrier barrier, b2Vec2 from, b2Vec2 to) {
    // Box2D asserts on a path of no length, and nothing is crossed in a hundredth of a unit.
    if ((to - from).LengthSquared() <= b2_epsilon) return false;
    Crossing crossing(body, barrier);
    body.GetWorld()->RayCast(&crossing, from, to);
    return crossing.found;
}

bool isFree(const b2Body& body, const b2Transform& place) {
    b2AABB bounds{.lowerBound = {b2_maxFloat, b2_maxFloat},
                  .upperBound = {-b2_maxFloat, -b2_maxFloat}};
    for (const auto* own = body.GetFixtureList(); own != nullptr; own = own->GetNext()) {
        for (int32 i = 0; i < own->GetShape()->GetChildCount(); ++i) {
            b2AABB part;
            own->GetShape()->ComputeAABB(&part, place, i);
            bounds.Combine(part);
        }
    }
    Overlap overlap(body, place);
    body.GetWorld()->QueryAABB(&overlap, bounds);
    return !overlap.found;
}

// Rings of places round where it was, nearest first, each reached without crossing anything solid.
constexpr float searchStep = 0.1F;  // metres
constexpr int searchRings = 40;
constexpr int placesPerRing = 16;

std::optional<b2Vec2> nearestFreePlace(const b2Body& body, Barrier barrier, const b2Transform& from,
                                       b2Vec2 centre) {
    for (int ring = 0; ring <= searchRings; ++ring) {
        for (int i = 0; i < (ring == 0 ? 1 : placesPerRing); ++i) {
            const float heading = 2 * b2_pi * static_cast<float>(i) / placesPerRing;
            const b2Vec2 shift = searchStep * static_cast<float>(ring) *
                                 b2Vec2(std::cos(heading), std::sin(heading));
            const b2Transform place(from.p + shift, from.q);
            if (crosses(body, barrier, centre, centre + shift)) continue;
            if (isFree(body, place)) return place.p;
        }
    }
    return std::nullopt;
}

// Bodies that press on each other overlap by a fraction of a unit; this is a tenth of a metre.
constexpr float deepestOverlap = 0.1F;

/// How far the body, if it stood here, would sink into static scenery, leaving out what has just
/// been put in its way. Box2D's own manifolds were found at the start of the last step, one step
/// behind, so they are found afresh.
float depthInSolid(const b2Body& body, const b2Transform& place,
                   const std::unordered_set<const b2Body*>& leftOut = {}) {
    float depth = 0;
    for (const auto* edge = body.GetContactList(); edge != nullptr; edge = edge->next) {
        b2Contact& contact = *edge->contact;
        const b2Fixture& a = *contact.GetFixtureA();
        const b2Fixture& b = *contact.GetFixtureB();
        if (edge->other->GetType() != b2_staticBody || leftOut.contains(edge->other) ||
            a.IsSensor() || b.IsSensor()) {
            continue;
        }
        const bool isA = a.GetBody() == &body;
        const b2Transform& placeOfA = isA ? place : a.GetBody()->GetTransform();
        const b2Transform& placeOfB = isA ? b.GetBody()->GetTransform() : place;
        b2Manifold manifold;
        contact.Evaluate(&manifold, placeOfA, placeOfB);
        b2WorldManifold points;
        points.Initialize(&manifold, placeOfA, a.GetShape()->m_radius, placeOfB,
                          b.GetShape()->m_radius);
        for (int32 i = 0; i < manifold.pointCount; ++i) {
            depth = std::max(depth, -points.separations[i]);
        }
    }
    return depth;
}

/// The body and all that is jointed to it, directly or not.
std::vector<b2Body*> jointGroupOf(b2Body& body) {
    std::vector<b2Body*> group{&body};
    for (std::size_t i = 0; i < group.size(); ++i) {
        for (auto* edge = group[i]->GetJointList(); edge != nullptr; edge = edge->next) {
            if (std::ranges::find(group, edge->other) == group.end()) group.push_back(edge->other);
        }
    }
    return group;
}

}  // namespace

void EscapeGuard::remember(b2World& world) {
    awake_.clear();
    before_.clear();
    for (b2Body* body = world.GetBodyList(); body != nullptr; body = body->GetNext()) {
        if (body->GetType() != b2_dynamicBody || !body->IsAwake()) continue;
        awake_.push_back(body);
        before_.insert_or_assign(
            body, Before{body->GetWorldCenter(), body->GetPosition(), body->GetAngle()});
    }
}

void EscapeGuard::bringBack() {
    std::unordered_set<const b2Body*> moved;
    for (b2Body* body : awake_) {
        const Before& before = before_.at(body);
        if (moved.contains(body) || !isNewlyDeep(*body)) continue;
        const auto group = jointGroupOf(*body);
        if (!mayLead(*body, group)) continue;
        const auto placeBehind = [&](Barrier barrier) {
            return nearestFreePlace(*body, barrier, before.place(), before.centre);
        };
        auto place = placeBehind(Barrier::anythingSolid);
        if (!place) place = placeBehind(Barrier::boundaries);
        if (!place) continue;  // Box2D may yet find a way.
        moveTogether(group, *place - before.position);
        moved.insert(group.begin(), group.end());
    }
    placedByHand_.clear();
}

// One that was deep in already was put there, and from inside no path out can be checked: Box2D
// eases it out.
bool EscapeGuard::isNewlyDeep(const b2Body& body) const {
    return !placedByHand_.contains(&body) &&
           depthInSolid(body, body.GetTransform()) > deepestOverlap &&
           depthInSolid(body, before_.at(&body).place(), placedByHand_) <= deepestOverlap;
}

// A light body, such as a link of a tentacle, is left to its joints, which pull it out with what
// it hangs from: moving its heavy neighbours by its own way out would fling them about. Nor is a
// group moved that is held by what did not move in the step.
bool EscapeGuard::mayLead(const b2Body& body, const std::vector<b2Body*>& group) const {
    return std::ranges::all_of(group, [&](b2Body* member) {
        return before_.contains(member) && member->GetMass() <= body.GetMass();
    });
}

// Whatever is jointed to the body goes with it, as it was before the step, or joints would tear.
void EscapeGuard::moveTogether(const std::vector<b2Body*>& group, b2Vec2 shift) {
    for (b2Body* member : group) {
        const Before& was = before_.at(member);
        member->SetTransform(was.position + shift, was.angle);
        member->SetLinearVelocity({0, 0});
        member->SetAngularVelocity(0);
    }
}

}  // namespace gullywump
