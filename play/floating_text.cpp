#include "play/floating_text.h"

#include "app/split.h"
#include "engine/display/stage.h"
#include "engine/display/text.h"
#include "engine/display/transition.h"
#include "play/caption_layout.h"

namespace gullywump {
namespace {

constexpr Milliseconds fadeTime = 1000ms;
constexpr Vec2 rise{0, -40};
constexpr float lineOverlap = 10;
// A caption comes up this far inside the screen's edges, which the camera may move by a frame.
constexpr float screenMargin = 10;

enum class Kind { line, caption };

Box shifted(const Box& box, Vec2 by) {
    return {box.left + by.x, box.top + by.y, box.right + by.x, box.bottom + by.y};
}

class FloatingText final : public GameObject {
public:
    FloatingText(GameScreen& screen, Kind kind, const TextParameters& parameters)
        : GameObject(screen, {.at = parameters.at}), kind(kind),
          fadesAt_(clock().now() + std::chrono::ceil<Frames>(parameters.delay)) {
        ID = kind == Kind::caption ? "paragraph" : "text";
        pending_ = clock().after(*this, parameters.delay, [this] { fade(); });
    }

    const Kind kind;

    void cleanupListeners() override { pending_.cancel(); }

    /// Not yet faded away, though the camera may have left it behind.
    bool isThere() const { return !removeFlag && alpha() > 0; }
    bool isOnShow() const { return isThere() && isVisible; }

    /// Where it stands and all that it will cross in its rise, in the game screen.
    Box reach() const {
        const Box box = bounds();
        const Vec2 end = fadingTo_.value_or(position() + rise);
        return box.joinedWith(shifted(box, end - position()));
    }

    bool isFading() const { return fadingTo_.has_value(); }

    /// What it takes up for as long as a fade lasts from now.
    Box soon() const {
        const bool fadesSoon = clock().now() + std::chrono::ceil<Frames>(fadeTime) >= fadesAt_;
        return isFading() || fadesSoon ? reach() : bounds();
    }

    /// Moves out of the way of a newer caption, and fades from there.
    void giveWay(Vec2 move) {
        setPosition(position() + move);
        if (fadingTo_) *fadingTo_ = *fadingTo_ + move;
        pending_.cancel();
        fade();
    }

private:
    /// From wherever it is, and as far as it has still to go.
    void fade() {
        const float left = alpha();
        const Vec2 end = fadingTo_.value_or(position() + rise);
        fadingTo_ = end;
        const auto time = std::chrono::round<Milliseconds>(fadeTime * left);
        pending_ =
            transition(*this, {.time = time, .position = end, .alpha = 0, .onComplete = [this] {
                                   setRemovalFlag(true);
                               }});
    }

    Frames fadesAt_;
    Ticket pending_;
    std::optional<Vec2> fadingTo_;
};

/// Newest first, with those that the camera has left behind for now.
std::vector<FloatingText*> captionsThere(GameScreen& screen) {
    std::vector<FloatingText*> found;
    for (GameObject& object : screen.objects() | std::views::reverse) {
        auto* text = dynamic_cast<FloatingText*>(&object);
        if (text != nullptr && text->kind == Kind::caption && text->isThere()) {
            found.push_back(text);
        }
    }
    return found;
}

/// The part of the game screen that is on the screen, less a margin.
Box onScreen(const GameScreen& screen, float margin) {
    const Transform toScreen = screen.toScreen();
    const Box area = screenArea.grownBy(-margin);
    const Vec2 topLeft = toScreen.undo({area.left, area.top});
    const Vec2 bottomRight = toScreen.undo({area.right, area.bottom});
    return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

/// Whether two captions would ever stand over each other as they are. One that fades is gone
/// before one that stands has risen far, unless that one is about to rise as well.
bool clash(const FloatingText& one, const FloatingText& other) {
    if (one.isFading() == other.isFading()) return one.reach().touches(other.reach());
    const FloatingText& fading = one.isFading() ? one : other;
    const FloatingText& standing = one.isFading() ? other : one;
    return fading.reach().touches(standing.soon());
}

/// A new caption comes up wholly on the screen, and any older one in its way moves clear at once
/// and fades.
void makeRoomFor(FloatingText& caption, GameScreen& screen) {
    caption.setPosition(caption.position() +
                        shiftInto(caption.bounds(), onScreen(screen, screenMargin)));

    const std::vector<FloatingText*> captions = captionsThere(screen);  // It is the first.
    for (auto older = captions.begin() + 1; older != captions.end(); ++older) {
        const bool isInTheWay =
            std::any_of(captions.begin(), older,
                        [&](const FloatingText* newer) { return clash(**older, *newer); });
        if (!isInTheWay) continue;
        std::vector<Box> taken;
        for (const FloatingText* other : captions) {
            if (other != *older) taken.push_back(other->soon());
        }
        (*older)->giveWay(
            clearance((*older)->bounds(), (*older)->reach(), taken, onScreen(screen, 0)));
    }
}

}  // namespace

GameObject& newTextFade(GameScreen& screen, const TextParameters& parameters) {
    auto& floating = make<FloatingText>(screen, Kind::line, parameters);
    const Box box =
        newText(floating, parameters.text, {}, floating.app().lettering(parameters.fontsize))
            .bounds();
    floating.setPosition(parameters.at - Vec2{box.left, box.top});
    return floating;
}

GameObject& newMultiLineText(GameScreen& screen, const TextParameters& parameters) {
    auto& paragraph = make<FloatingText>(screen, Kind::caption, parameters);
    const TextStyle style = paragraph.app().lettering(
        parameters.fontsize, parameters.align == Align::center ? anchor::centre : anchor::topRight);
    float y = 0;
    for (const std::string& line : split(parameters.text, '|')) {
        y += newText(paragraph, line, {0, y}, style).bounds().size().height - lineOverlap;
    }
    makeRoomFor(paragraph, screen);
    return paragraph;
}

std::vector<TextOnShow> floatingTextsOnShow(const GameScreen& screen) {
    const Transform toScreen = screen.toScreen();
    std::vector<TextOnShow> found;
    for (const GameObject& object : screen.objects()) {
        const auto* text = dynamic_cast<const FloatingText*>(&object);
        if (text == nullptr || !text->isOnShow()) continue;
        TextOnShow& shown = found.emplace_back(TextOnShow{.isCaption = text->kind == Kind::caption,
                                                          .box = toScreen(text->bounds()),
                                                          .alpha = text->alpha()});
        for (const Node* line : text->children()) {
            if (const auto* words = dynamic_cast<const Text*>(line))
                shown.lines.push_back(words->text());
        }
    }
    return found;
}

}  // namespace gullywump
