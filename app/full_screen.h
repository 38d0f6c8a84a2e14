#pragma once

#include "engine/display/image.h"
#include "engine/display/shapes.h"
#include "engine/display/stage.h"

namespace gullywump {

inline Image& newFullScreenPicture(Group& parent, std::string_view file) {
    return newImage(parent, file, {.at = screenArea.centre(), .size = screenArea.size()});
}

/// Dims what lies behind an overlay. It takes no touches.
inline Rectangle& newCover(Group& parent) {
    return newRectangle(parent, drawnArea, {.fill = black.faded(0.5F)});
}

}  // namespace gullywump
