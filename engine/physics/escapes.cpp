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

using Barrier = EscapeGuard::Barrier;

/// Finds a barrier that a path crosses on its way in. Box2D reports none for a path that starts
/// inside a shape, so a way out of the shape that the body is in is open.
class Crossing final : public b2RayCastCallback {
public:
    Crossing(const b2Body& body, Barrier barrier) : body_(body), barrier_(barrier) {}

    float ReportFixture(b2Fixture* fixture, const b2Vec2&, const b2Vec2&, float) override {
        if (!isSolidFor(*fixture, body_)) return -1;
        if (barrier_ == Barrier::boundaries && !EscapeGuard::isBoundary(*fixture)) return -1;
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

/// Whether a point lies within a wall, the floor or the surface that the body would collide with.
class WithinBoundary final : public b2QueryCallback {
public:
    WithinBoundary(const b2Body& body, b2Vec2 point) : body_(body), point_(point) {}

    bool ReportFixture(b2Fixture* fixture) override {
        found = isSolidFor(*fixture, body_) && EscapeGuard::isBoundary(*fixture) &&
                fixture->TestPoint(point_);
        return !found;
    }

    bool found = false;

private:
    const b2Body& body_;
    b2Vec2 point_;
};

/// The nearest boundary that a path enters.
class FirstBoundary final : public b2RayCastCallback {
public:
    float ReportFixture(b2Fixture* fixture, const b2Vec2&, const b2Vec2& normal,
                        float share) override {
        if (fixture->IsSensor() || !EscapeGuard::isBoundary(*fixture)) return -1;
        found = {.normal = normal, .fraction = share};
        return share;
    }

    std::optional<b2RayCastOutput> found;
};

bool isWithinBoundary(const b2Body& body, b2Vec2 point) {
    WithinBoundary within(body, point);
    body.GetWorld()->QueryAABB(&within, {point, point});
    return within.found;
}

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

// Rings of places round where it was, nearest first.
constexpr float searchStep = 0.1F;  // metres
constexpr int searchRings = 40;
constexpr int placesPerRing = 16;
// A ray cast or an overlap test costs about half a microsecond: a step spends at most about two
// milliseconds on ways out, enough for one body's whole search at both barriers.
constexpr int probesPerStep = 4000;

// Bodies that press on each other overlap by a fraction of a unit; this is a tenth of a metre.
constexpr float deepestOverlap = 0.1F;

/// How far the body, if it stood here, would sink into static scenery, leaving out what has just
/// been put in its way. Box2D's own manifolds were found at the start of the last step, one step
/// behind, so they are found afresh.
float depthInSolid(const b2Body& body, const b2Transform& place,
                   const std::unordered_set<const b2Body*>* leftOut = nullptr) {
    float depth = 0;
    for (const auto* edge = body.GetContactList(); edge != nullptr; edge = edge->next) {
        b2Contact& contact = *edge->contact;
        const b2Fixture& a = *contact.GetFixtureA();
        const b2Fixture& b = *contact.GetFixtureB();
        if (edge->other->GetType() != b2_staticBody ||
            (leftOut != nullptr && leftOut->contains(edge->other)) || a.IsSensor() ||
            b.IsSensor()) {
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

std::vector<b2AABB> boundsOfBoundaries(b2World& world) {
    std::vector<b2AABB> found;
    for (b2Body* body = world.GetBodyList(); body != nullptr; body = body->GetNext()) {
        for (auto* own = body->GetFixtureList(); own != nullptr; own = own->GetNext()) {
            if (EscapeGuard::isBoundary(*own) && !own->IsSensor()) {
                for (int32 i = 0; i < own->GetShape()->GetChildCount(); ++i) {
                    own->GetShape()->ComputeAABB(&found.emplace_back(), body->GetTransform(), i);
                }
            }
        }
    }
    return found;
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

std::optional<b2RayCastOutput> EscapeGuard::firstBoundaryAlong(b2World& world, b2Vec2 from,
                                                               b2Vec2 to) {
    if ((to - from).LengthSquared() <= b2_epsilon) return std::nullopt;
    FirstBoundary first;
    world.RayCast(&first, from, to);
    return first.found;
}

void EscapeGuard::remember(b2World& world) {
    before_.clear();
    for (b2Body* body = world.GetBodyList(); body != nullptr; body = body->GetNext()) {
        // One asleep may be woken and pushed within the step, as through a thin wall.
        if (body->GetType() != b2_dynamicBody) continue;
        before_.push_back({body, body->GetWorldCenter(), body->GetPosition(), body->GetAngle()});
    }
}

void EscapeGuard::bringBack() {
    moved_.clear();
    probesLeft_ = probesPerStep;
    for (const Before& each : before_) {
        // Still asleep, it has not moved.
        if (!each.body->IsAwake() || std::ranges::find(moved_, each.body) != moved_.end()) continue;
        const bool hasCrossed = hasCrossedABoundary(each);
        if (!hasCrossed && !isNewlyDeep(each)) continue;
        const auto group = groupAsItWas(*each.body);
        if (!group || !mayLead(each, *group)) {
            // Its joints carried it through; from where it was they pull it along again.
            if (hasCrossed) moveTogether({&each, 1}, {0, 0});
            continue;
        }
        auto shift = nearestFreeShift(each, *group, Barrier::anythingSolid);
        if (!shift && probesLeft_ > 0) shift = nearestFreeShift(each, *group, Barrier::boundaries);
        // Where it was is inside, and a search cut short tries again in the next step.
        if (!shift && (hasCrossed || probesLeft_ <= 0)) shift = b2Vec2(0, 0);
        if (!shift) continue;  // Box2D may yet find a way.
        moveTogether(*group, *shift);
        for (const Before& member : *group) moved_.push_back(member.body);
    }
    placedByHand_.clear();
}

const EscapeGuard::Before* EscapeGuard::asItWas(const b2Body& body) const {
    const auto found = std::ranges::find(before_, &body, &Before::body);
    return found != before_.end() ? &*found : nullptr;
}

// Box2D keeps a body's path clear of static scenery, but a push out of a squeeze, or a stretched
// joint pulling it straight, may set it down anywhere: past a thin wall, or under the floor. A
// centre that starts within a boundary was put there, and is left to Box2D.
bool EscapeGuard::hasCrossedABoundary(const Before& was) {
    if (!boundaryBounds_) boundaryBounds_ = boundsOfBoundaries(*was.body->GetWorld());
    const b2Vec2 now = was.body->GetWorldCenter();
    const b2AABB path{b2Min(was.centre, now), b2Max(was.centre, now)};
    return std::ranges::any_of(*boundaryBounds_,
                               [&](const b2AABB& bounds) { return b2TestOverlap(bounds, path); }) &&
           crosses(*was.body, Barrier::boundaries, was.centre, now);
}

// One that was deep in already was put there, and from inside no path out can be checked: Box2D
// eases it out.
bool EscapeGuard::isNewlyDeep(const Before& was) const {
    return !placedByHand_.contains(was.body) &&
           depthInSolid(*was.body, was.body->GetTransform()) > deepestOverlap &&
           depthInSolid(*was.body, was.place(), &placedByHand_) <= deepestOverlap;
}

// The body and all that is jointed to it, as they were before the step; none, if any of them is
// held by what did not move in it.
std::optional<std::vector<EscapeGuard::Before>> EscapeGuard::groupAsItWas(b2Body& body) const {
    std::vector<Before> group;
    for (const b2Body* member : jointGroupOf(body)) {
        const Before* was = asItWas(*member);
        if (was == nullptr) return std::nullopt;
        group.push_back(*was);
    }
    return group;
}

// A light body, such as a link of a tentacle, is left to its joints, which pull it out with what
// it hangs from: moving its heavy neighbours by its own way out would fling them about.
bool EscapeGuard::mayLead(const Before& leader, std::span<const Before> group) {
    return std::ranges::all_of(group, [&](const Before& member) {
        return member.body->GetMass() <= leader.body->GetMass();
    });
}

// The nearest place for the leader that overlaps nothing solid and that its centre reaches without
// crossing a barrier. The rest of its group goes along, and none of them crosses a boundary. None
// if the step's probes run out first.
std::optional<b2Vec2> EscapeGuard::nearestFreeShift(const Before& leader,
                                                    std::span<const Before> group,
                                                    Barrier barrier) {
    // From within a boundary no path meets its edge, so one that leaves it must end on the
    // leader's side of it.
    std::vector<bool> startsWithin;
    for (const Before& member : group) {
        startsWithin.push_back(isWithinBoundary(*member.body, member.centre));
    }
    probesLeft_ -= static_cast<int>(group.size());
    const auto crossesBoundary = [&](const Before& member, b2Vec2 shift) {
        --probesLeft_;
        const b2Vec2 to = member.centre + shift;
        if (crosses(*member.body, Barrier::boundaries, member.centre, to)) return true;
        return startsWithin[&member - group.data()] && !isWithinBoundary(*member.body, to) &&
               crosses(*member.body, Barrier::boundaries, leader.centre + shift, to);
    };
    for (int ring = 0; ring <= searchRings; ++ring) {
        for (int i = 0; i < (ring == 0 ? 1 : placesPerRing); ++i) {
            if (probesLeft_ <= 0) return std::nullopt;
            probesLeft_ -= 2;
            const float heading = 2 * b2_pi * static_cast<float>(i) / placesPerRing;
            const b2Vec2 shift = searchStep * static_cast<float>(ring) *
                                 b2Vec2(std::cos(heading), std::sin(heading));
            const b2Transform place(leader.position + shift, b2Rot(leader.angle));
            // The group is checked last: a place is seldom free, and each member costs as much.
            if (crosses(*leader.body, barrier, leader.centre, leader.centre + shift) ||
                !isFree(*leader.body, place) ||
                std::ranges::any_of(
                    group, [&](const Before& member) { return crossesBoundary(member, shift); })) {
                continue;
            }
            // Not `shift` itself: its rounding in the sum is what recorded games were played with.
            return place.p - leader.position;
        }
    }
    return std::nullopt;
}

// Whatever is jointed to the body goes with it, as it was before the step, or joints would tear.
void EscapeGuard::moveTogether(std::span<const Before> group, b2Vec2 shift) {
    for (const Before& member : group) {
        member.body->SetTransform(member.position + shift, member.angle);
        member.body->SetLinearVelocity({0, 0});
        member.body->SetAngularVelocity(0);
    }
}

}  // namespace gullywump
