/*
 * Turns touches on a node into presses: a finger that comes down on it takes the focus, the
 * pressed look follows whether it is inside, and lifting it there runs the release callback. A
 * picture button is an image whose look swaps two pictures.
 */
#include "engine/display/button.h"

#include "engine/display/stage.h"

namespace gullywump {

void makePressable(Node& node, std::function<void()> onRelease,
                   std::function<void(bool)> showPressed) {
    node.onTouch = [&node, onRelease = std::move(onRelease),
                    showPressed = std::move(showPressed)](const Touch& touch) {
        Finger& finger = node.stage().finger;
        if (touch.phase == Phase::began) finger.focusOn(node);
        if (!finger.isFocusedOn(node)) return false;

        const bool isInside = node.covers(touch.at);
        showPressed(isInside && touch.phase != Phase::ended);
        // An interrupted touch still loses its pressed look above, but releases nothing.
        if (isInside && touch.phase == Phase::ended && !touch.isInterrupted) onRelease();
        return true;
    };
}

Image& newButton(Group& parent, ButtonDefinition definition) {
    Image& button = newImage(parent, definition.picture, {.at = definition.at});
    const Picture& normal = button.picture();
    const Picture& pressed = parent.stage().pictures.get(definition.pressedPicture);
    // The lambda outlives this call: its captures are of references, so they bind to the pictures
    // and the button, not to locals.
    makePressable(button, std::move(definition.onRelease),
                  [&](bool isPressed) { button.setPicture(isPressed ? pressed : normal); });
    return button;
}

}  // namespace gullywump
