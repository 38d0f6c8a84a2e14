#include "engine/physics/escapes.h"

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

/// Finds a solid edge that a path crosses on its way in. Box2D reports none for a path that starts
/// inside a shape, so a way out of the shape that the body is in is open.
class Crossing final : public b2RayCastCallback {
public:
    explicit Crossing(const b2Body& body) : body_(body) {}

    float ReportFixture(b2Fixture* fixture, const b2Vec2&, const b2Vec2&, float) override {
        if (!isSolidFor(*fixture, body_)) return -1;
        found = true;
        return 0;
    }

    bool found = false;

private:
    const b2Body& body_;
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

bool crossesSolid(const b2Body& body, b2Vec2 from, b2Vec2 to) {
    // Box2D asserts on a path of no length, and nothing is crossed in a hundredth of a unit.
    if ((to - from).LengthSquared() <= b2_epsilon) return false;
    Crossing crossing(body);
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

std::optional<b2Vec2> nearestFreePlace(const b2Body& body, b2Vec2 position, b2Vec2 centre,
                                       float angle) {
    for (int ring = 0; ring <= searchRings; ++ring) {
        for (int i = 0; i < (ring == 0 ? 1 : placesPerRing); ++i) {
            const float heading = 2 * b2_pi * static_cast<float>(i) / placesPerRing;
            const b2Vec2 shift = searchStep * static_cast<float>(ring) *
                                 b2Vec2(std::cos(heading), std::sin(heading));
            const b2Transform place(position + shift, b2Rot(angle));
            if (crossesSolid(body, centre, centre + shift)) continue;
            if (isFree(body, place)) return place.p;
        }
    }
    return std::nullopt;
}

// Bodies that press on each other overlap by a fraction of a unit; this is a tenth of a metre.
constexpr float deepestOverlap = 0.1F;

/// How far the body has sunk into static scenery, by what Box2D found in the step.
float depthInSolid(const b2Body& body) {
    float depth = 0;
    for (const auto* edge = body.GetContactList(); edge != nullptr; edge = edge->next) {
        const b2Contact& contact = *edge->contact;
        if (edge->other->GetType() != b2_staticBody || !contact.IsTouching() ||
            contact.GetFixtureA()->IsSensor() || contact.GetFixtureB()->IsSensor()) {
            continue;
        }
        b2WorldManifold manifold;
        contact.GetWorldManifold(&manifold);
        for (int32 i = 0; i < contact.GetManifold()->pointCount; ++i) {
            depth = std::max(depth, -manifold.separations[i]);
        }
    }
    return depth;
}

}  // namespace

void EscapeGuard::remember(b2World& world) {
    awake_.clear();
    before_.clear();
    for (b2Body* body = world.GetBodyList(); body != nullptr; body = body->GetNext()) {
        if (body->GetType() != b2_dynamicBody || !body->IsAwake()) continue;
        // One that is deep in already was put there, and from inside no path out can be checked:
        // Box2D eases it out.
        const bool mayBeBroughtBack =
            !placedByHand_.contains(body) && depthInSolid(*body) <= deepestOverlap;
        awake_.push_back(body);
        before_.insert_or_assign(body, Before{body->GetWorldCenter(), body->GetPosition(),
                                              body->GetAngle(), mayBeBroughtBack});
    }
}

void EscapeGuard::bringBack() {
    placedByHand_.clear();
    for (b2Body* body : awake_) {
        const Before& before = before_.at(body);
        if (!before.mayBeBroughtBack || depthInSolid(*body) <= deepestOverlap) continue;
        const auto place = nearestFreePlace(*body, before.position, before.centre, before.angle);
        if (!place) continue;  // Hemmed in all round: Box2D may yet find a way.
        moveTogether(*body, *place - before.position);
    }
}

// Whatever is jointed to the body goes with it, as it was before the step, or joints would tear.
void EscapeGuard::moveTogether(b2Body& body, b2Vec2 shift) {
    std::vector<b2Body*> group{&body};
    for (std::size_t i = 0; i < group.size(); ++i) {
        for (auto* edge = group[i]->GetJointList(); edge != nullptr; edge = edge->next) {
            if (std::ranges::find(group, edge->other) != group.end()) continue;
            if (!before_.contains(edge->other)) return;  // Held by what does not move.
            group.push_back(edge->other);
        }
    }
    for (b2Body* member : group) {
        const Before& was = before_.at(member);
        member->SetTransform(was.position + shift, was.angle);
        member->SetLinearVelocity({0, 0});
        member->SetAngularVelocity(0);
    }
}

}  // namespace gullywump
