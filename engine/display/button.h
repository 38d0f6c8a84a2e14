#pragma once

#include "engine/display/image.h"

namespace gullywump {

/// Makes any node act on release, if the finger both came down and was lifted on it.
/// `showPressed` is told whenever the finger comes or goes.
void makePressable(Node& node, std::function<void()> onRelease,
                   std::function<void(bool)> showPressed);

struct ButtonDefinition {
    std::string_view picture;
    std::string_view pressedPicture = picture;
    Vec2 at;
    std::function<void()> onRelease;
};

Image& newButton(Group& parent, ButtonDefinition definition);

}  // namespace gullywump
