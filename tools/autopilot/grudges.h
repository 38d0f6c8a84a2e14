#pragma once

#include <vector>

#include "play/game_object.h"

namespace gullywump {

/// What the pilot has tried in vain. A grudge is held against an object and against all else that
/// lies where it lay, and fades, so that he tries other things first and comes back in the end.
class Grudges {
public:
    void add(GameObject& object, float cost, int frame);
    float against(const GameObject& object, int frame) const;

private:
    struct Grudge {
        Handle<GameObject> object;
        ActorType type;
        Vec2 at;
        float cost;
        int frame;
    };

    std::vector<Grudge> grudges_;
};

}  // namespace gullywump
