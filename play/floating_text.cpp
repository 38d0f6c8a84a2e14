#include "play/floating_text.h"

#include "app/split.h"
#include "engine/display/transition.h"

namespace gullywump {
namespace {

constexpr Milliseconds fadeTime = 1000ms;
constexpr Vec2 rise{0, -40};
constexpr float lineOverlap = 10;

class FloatingText final : public GameObject {
public:
    FloatingText(GameScreen& screen, const char* name, const TextParameters& parameters)
        : GameObject(screen, {.at = parameters.at}) {
        ID = name;
        pending_ = clock().after(*this, parameters.delay, [this] { fade(); });
    }

    void cleanupListeners() override { pending_.cancel(); }

private:
    void fade() {
        pending_ = transition(*this, {.time = fadeTime,
                                      .position = position() + rise,
                                      .alpha = 0,
                                      .onComplete = [this] { setRemovalFlag(true); }});
    }

    Ticket pending_;
};

}  // namespace

GameObject& newTextFade(GameScreen& screen, const TextParameters& parameters) {
    auto& floating = make<FloatingText>(screen, "text", parameters);
    const Text& line =
        newText(floating, parameters.text, {}, floating.app().lettering(parameters.fontsize));
    const Box box = line.bounds();
    floating.setPosition(parameters.at - Vec2{box.left, box.top});
    return floating;
}

GameObject& newMultiLineText(GameScreen& screen, const TextParameters& parameters) {
    auto& paragraph = make<FloatingText>(screen, "paragraph", parameters);
    const TextStyle style = paragraph.app().lettering(
        parameters.fontsize, parameters.align == Align::center ? anchor::centre : anchor::topRight);
    float y = 0;
    for (const std::string& line : split(parameters.text, '|')) {
        y += newText(paragraph, line, {0, y}, style).bounds().size().height - lineOverlap;
    }
    return paragraph;
}

}  // namespace gullywump
