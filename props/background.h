#pragma once

#include <array>

#include "engine/core/random.h"
#include "engine/display/node.h"

namespace gullywump {

/// The far picture of a job site, from 1. It tiles sideways.
std::string_view farPicture(int site);
constexpr Size farPictureSize{311, 800};

/// The depth behind a level: the far picture and three layers of ripples, which slide at different
/// rates as the camera moves.
class Background : public Group {
public:
    Background(Group& parent, int site, Random& random);

    /// `step` is how far the game screen has just been moved.
    void moveLayers(Vec2 step);

private:
    std::array<Handle<Group>, 4> layers_;  // Far to near.
};

Background& newBackground(Group& parent, int site, Random& random);

}  // namespace gullywump
