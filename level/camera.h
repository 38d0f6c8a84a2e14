#pragma once

#include "engine/display/node.h"

namespace gullywump {

/// Moves the play field just enough to keep `subject` near the middle of the screen, as far as the
/// level's edges allow. Answers the step taken, with 0 for an axis that met an edge.
Vec2 followWithCamera(Node& playField, const Node& subject);

}  // namespace gullywump
