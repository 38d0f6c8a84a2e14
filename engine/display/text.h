/*
 * A text node whose style is fixed at construction and whose words change through setText(), which
 * measures them, so that drawing and bounds read a ready box.
 */
#pragma once

#include <string>

#include "engine/display/anchor.h"
#include "engine/display/colour.h"
#include "engine/display/fonts.h"
#include "engine/display/node.h"

namespace gullywump {

struct TextStyle {
    std::string font;
    float size = 20;
    Anchor anchor = anchor::centre;
    Colour colour = white;
    /// Keeps white letters legible over sand and coral.
    Colour rim{14, 36, 92, 215};
};

/// One line of text.
class Text : public Node {
public:
    Text(Group& parent, std::string text, const TextStyle& style);

    const std::string& text() const { return text_; }
    void setText(std::string text);

protected:
    Box localBounds() const override { return box_; }
    void draw(const Brush& brush) const override;

private:
    // Belongs to the stage's fonts and is held by reference, so it must outlive this node.
    Font& font_;
    TextStyle style_;
    std::string text_;
    // Matches text_ at style_'s size and anchor; a change to either needs it measured again.
    Box box_;
};

Text& newText(Group& parent, std::string text, Vec2 at, const TextStyle& style);

}  // namespace gullywump
