/*
 * Measures a line of text whenever it is set, and draws it from that stored box in two passes, the
 * rim first so that the letters cover it.
 */
#include "engine/display/text.h"

#include "engine/display/renderer.h"
#include "engine/display/stage.h"

namespace gullywump {
namespace {

// As shares of the text's size.
constexpr Vec2 rimOffset{0, 0.02F};
constexpr Vec2 opticalCentre{0, -0.06F};

}  // namespace

Text::Text(Group& parent, std::string text, const TextStyle& style)
    : Node(parent), font_(stage().fonts.get(style.font)), style_(style) {
    setText(std::move(text));
}

void Text::setText(std::string text) {
    text_ = std::move(text);
    box_ = style_.anchor.boxOf(font_.measure(text_, style_.size));
    // The box is what localBounds() returns, so bounds worked out from the old one no longer hold.
    forgetBounds();
}

void Text::draw(const Brush& brush) const {
    const auto paint = [&](TextLayer layer, Vec2 offset, Colour colour) {
        // Offsets grow with the text: at size 50 the letters' y is moved by -3 from the box's
        // centre, and the rim's by -2.
        const Transform place{.origin = box_.centre() + (opticalCentre + offset) * style_.size};
        brush.renderer.drawText(font_, text_, style_.size, layer, brush.toPixels * place,
                                colour.faded(brush.alpha));
    };
    paint(TextLayer::rim, rimOffset, style_.rim);
    paint(TextLayer::letters, {}, style_.colour);
}

Text& newText(Group& parent, std::string text, Vec2 at, const TextStyle& style) {
    auto& node = make<Text>(parent, std::move(text), style);
    node.setPosition(at);
    return node;
}

}  // namespace gullywump
