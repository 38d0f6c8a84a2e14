#pragma once

#include "play/game_screen.h"

namespace gullywump {

class TentacleSegment;

/// The unseen ball at the lower end of a segment, and the only part of the hero that reacts to
/// what it touches: it eats, it grips, and it gets the tentacle cut.
class GripCircle final : public GameObject {
public:
    GripCircle(GameScreen& screen, TentacleSegment& segment);

    /// What it holds, or held until its load went without a drop.
    Handle<GameObject> gluedTo;

    void letGo();

private:
    void collision(const Contact& contact);
    void eat(GameObject& plankton);
    void cut();
    void grab(GameObject& other);

    TentacleSegment& segment_;
};

struct SegmentParameters {
    Vec2 at;
    GameObject& anchor;  ///< What it hangs from: the head, or the segment above.
    int j;               ///< Its place in the tentacle, from 1.
    Hero& mainparent;
};

/// One link of a tentacle. Its limbs are its grip circle and the next segment.
class TentacleSegment final : public GameObject {
public:
    /// The size sets the tentacles' mass, and with this one the hero just hovers.
    static constexpr Size size{10, 14};

    TentacleSegment(GameScreen& screen, const SegmentParameters& parameters);

    Hero& mainparent;
    Handle<GripCircle> silicon;
    Handle<TentacleSegment> next;

    void setRemovalFlag(bool flag) override;
};

TentacleSegment& newJellyTent(GameScreen& screen, const SegmentParameters& parameters);

}  // namespace gullywump
