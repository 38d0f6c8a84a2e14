#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <unordered_set>
#include <vector>

#include <box2d/box2d.h>

namespace gullywump {

/// Box2D keeps fast bodies out of static ones, but a body that something solid grows over, or that
/// is squeezed into it, is pushed out whichever way is shortest, and that may be down through the
/// floor or out through a wall. A body that a step leaves deep in solid static scenery goes back at
/// rest, with all that is jointed to it, to the nearest place that overlaps nothing solid and that
/// its centre reaches from where it was before the step without crossing anything solid; if it is
/// hemmed in, without crossing the bounds of the play field. Nothing jointed to it is carried
/// across those bounds either. A body lighter than something jointed to it, and a group held by a
/// body that did not move in the step, are left to Box2D. No step carries a body's centre across
/// those bounds: such a body goes back as one left deep does, or, where one would be left to Box2D,
/// alone and at rest to where it was. The searches of a step are bounded: a body whose search is
/// cut short goes back with its group to where it was, and searches again in the next step.
class EscapeGuard {
public:
    /// Until the next step is over, leaves this body to Box2D should the step leave it deep in
    /// something solid: it was put there on purpose, or has just been made. Nor is it counted
    /// among what another body lay in before the step, so one that it was put over, as a coral
    /// grows over the hero, is brought out. Carried across the bounds of the play field, it is
    /// brought back all the same.
    void placedByHand(const b2Body& body) { placedByHand_.insert(&body); }

    /// For the walls, floor and surface of the play field.
    static void markAsBoundary(b2FixtureDef& fixture) { fixture.userData.pointer = boundaryMark; }
    static bool isBoundary(b2Fixture& fixture) {
        return fixture.GetUserData().pointer == boundaryMark;
    }

    /// Where the path from `from` to `to` first meets a wall, the floor or the surface: the share
    /// of the path, and the face's normal. None if it meets none.
    static std::optional<b2RayCastOutput> firstBoundaryAlong(b2World& world, b2Vec2 from,
                                                             b2Vec2 to);

    /// Whenever a body with a boundary is made, moved, retyped or removed.
    void boundariesChanged() { boundaryBounds_.reset(); }

    /// Before a step.
    void remember(b2World& world);
    /// After it.
    void bringBack();

    /// What a way out may pass through. Nothing solid at first; a body hemmed in all round may be
    /// lifted over scenery, but never across the walls, floor or surface of the play field.
    enum class Barrier { anythingSolid, boundaries };

private:
    static constexpr std::uintptr_t boundaryMark = 1;

    struct Before {
        b2Body* body;
        b2Vec2 centre;
        b2Vec2 position;
        float angle;  ///< As Box2D keeps it, not wrapped: joint limits count whole turns.

        b2Transform place() const { return {position, b2Rot(angle)}; }
    };

    const Before* asItWas(const b2Body& body) const;
    bool hasCrossedABoundary(const Before& was);
    bool isNewlyDeep(const Before& was) const;
    std::optional<std::vector<Before>> groupAsItWas(b2Body& body) const;
    static bool mayLead(const Before& leader, std::span<const Before> group);
    std::optional<b2Vec2> nearestFreeShift(const Before& leader, std::span<const Before> group,
                                           Barrier barrier);
    static void moveTogether(std::span<const Before> group, b2Vec2 shift);

    /// Each dynamic body as it was before the step, asleep or not, in Box2D's order, which the same
    /// game always gives. Kept from step to step, so that a step allocates nothing.
    std::vector<Before> before_;
    std::vector<const b2Body*> moved_;
    std::unordered_set<const b2Body*> placedByHand_;
    int probesLeft_ = 0;  ///< Of the step's ray casts and overlap tests, for ways out.
    /// Of every boundary's shapes, so that a path that meets none costs no ray cast.
    std::optional<std::vector<b2AABB>> boundaryBounds_;
};

}  // namespace gullywump
