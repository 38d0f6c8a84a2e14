#pragma once

#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <box2d/box2d.h>

namespace gullywump {

/// Box2D keeps fast bodies out of static ones, but a body that something solid grows over, or that
/// is squeezed into it, is pushed out whichever way is shortest, and that may be down through the
/// floor or out through a wall. A body that a step leaves deep in solid static scenery goes back at
/// rest, with all that is jointed to it, to the nearest place that overlaps nothing solid and that
/// its centre reaches from where it was before the step without crossing anything solid; if it is
/// hemmed in, without crossing the bounds of the play field.
class EscapeGuard {
public:
    /// Until the next step is over, leaves this body to Box2D: it was put there on purpose, or has
    /// just been made.
    void placedByHand(const b2Body& body) { placedByHand_.insert(&body); }

    /// Before a step.
    void remember(b2World& world);
    /// After it.
    void bringBack();

private:
    struct Before {
        b2Vec2 centre;
        b2Vec2 position;
        float angle;  ///< As Box2D keeps it, not wrapped: joint limits count whole turns.

        b2Transform place() const { return {position, b2Rot(angle)}; }
    };

    bool isNewlyDeep(const b2Body& body) const;
    bool mayLead(const b2Body& body, const std::vector<b2Body*>& group) const;
    void moveTogether(const std::vector<b2Body*>& group, b2Vec2 shift);

    std::vector<b2Body*> awake_;  ///< In Box2D's order, which the same game always gives.
    std::unordered_map<const b2Body*, Before> before_;
    std::unordered_set<const b2Body*> placedByHand_;
};

}  // namespace gullywump
