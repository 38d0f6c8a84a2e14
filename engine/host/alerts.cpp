/*
 * Lays out message panels from text, rectangles and buttons and puts them on the stage in two
 * ways. Questions wait in a queue whose front is the one on view: show adds at the back, present
 * draws the front, and click takes it off, draws the next and only then calls back. Notices skip
 * the queue: each replaces the last and fades out on a timer. Both share addPanel, which wraps the
 * message and returns the height it used.
 */
#include "engine/host/alerts.h"

#include <sstream>

#include "engine/core/utf8.h"
#include "engine/display/button.h"
#include "engine/display/shapes.h"
#include "engine/display/text.h"
#include "engine/display/transition.h"

namespace gullywump {
namespace {

constexpr const char* alertFont = "alert";
constexpr float titleSize = 28;
constexpr float messageSize = 20;
constexpr float buttonTextSize = 18;

// The black margins of a wide or a tall window can be touched too.
constexpr Box anyWindow = screenArea.grownBy(1e6F);

constexpr float halfWidth = 205;
constexpr float halfTableWidth = 120;
constexpr float padding = 14;
constexpr float linePitch = 21;
constexpr Size buttonSize{122, 34};
constexpr float buttonPitch = buttonSize.width + 8;

constexpr float noticeTop = 8;
constexpr Milliseconds noticeStay = 6000ms;
constexpr Milliseconds noticeFade = 400ms;

constexpr RectangleStyle panelStyle{
    .fill = {17, 64, 125, 245}, .stroke = {{190, 236, 255}, 2}, .cornerRadius = 16};
constexpr RectangleStyle buttonStyle{
    .fill = {47, 146, 230}, .stroke = {{223, 248, 255}, 1.5F}, .cornerRadius = 12};

// Splits at newlines, then fills each line with words up to 2 × (205 − 14) = 382 wide. An empty
// paragraph still gives a blank line, while an empty message gives no lines. A tab is no break, so
// a table row that fits reaches addLine whole.
std::vector<std::string> wrap(const std::string& message, Font& font) {
    const auto fits = [&](const std::string& text) {
        return font.measure(text, messageSize).width <= 2 * (halfWidth - padding);
    };
    // The most whole characters of a text too wide for a line that fit on one, and at least one.
    const auto widestStart = [&](const std::string& text) {
        std::size_t most = 0;
        for (std::size_t end = 1; end < text.size(); ++end) {
            if (!beginsCharacter(text[end])) continue;
            if (!fits(text.substr(0, end))) break;
            most = end;
        }
        if (most > 0) return most;
        // Not even one character fits, so the first is taken whole: an empty start would keep the
        // caller's loop from ever ending.
        std::size_t one = 1;
        while (one < text.size() && !beginsCharacter(text[one])) ++one;
        return one;
    };
    std::vector<std::string> lines;
    std::istringstream paragraphs(message);
    for (std::string paragraph; std::getline(paragraphs, paragraph);) {
        std::string line;
        std::istringstream words(paragraph);
        for (std::string word; std::getline(words, word, ' ');) {
            const std::string longer = line.empty() ? word : line + ' ' + word;
            if (fits(longer)) {
                line = longer;
                continue;
            }
            if (!line.empty()) lines.push_back(line);
            // A word wider than a line, as a long path is, is broken where the line is full.
            for (line = word; !fits(line); line.erase(0, lines.back().size()))
                lines.push_back(line.substr(0, widestStart(line)));
        }
        lines.push_back(line);
    }
    return lines;
}

void addLine(Group& panel, const std::string& line, float y) {
    const auto add = [&](std::string text, float x, Anchor anchor) {
        newText(panel, std::move(text), {x, y}, {alertFont, messageSize, anchor});
    };
    if (const auto tab = line.find('\t'); tab != std::string::npos) {
        add(line.substr(0, tab), -halfTableWidth, anchor::left);
        add(line.substr(tab + 1), halfTableWidth, anchor::right);
    } else {
        add(line, 0, anchor::centre);
    }
}

void addButton(Group& panel, const std::string& label, Vec2 at, std::function<void()> onRelease) {
    Group& button = newGroup(panel, at);
    newRectangle(button, Box::around({}, buttonSize), buttonStyle);
    newText(button, label, {}, {alertFont, buttonTextSize});
    makePressable(button, std::move(onRelease),
                  [&button](bool isPressed) { button.setAlpha(isPressed ? 0.6F : 1); });
}

}  // namespace

Alerts::Alerts(Stage& stage, const Path& fontFile) : stage_(stage) {
    stage.fonts.add(alertFont, fontFile);
}

void Alerts::show(Alert alert) {
    stage_.finger.interrupt();
    queue_.push_back(std::move(alert));
    if (!view_) present();
}

// Needs an alert on show, as front() of an empty queue is undefined. The alert is moved into a
// local first, so its callback outlives the queue entry and may itself call show.
void Alerts::click(std::size_t button) {
    const Alert answered = std::move(queue_.front());
    queue_.pop_front();
    view_->removeSelf();
    if (!queue_.empty()) present();
    if (answered.onClick) answered.onClick(button);
}

void Alerts::tell(std::string title, std::string message) {
    if (noticeView_) noticeView_->removeSelf();
    told_.push_back({.title = std::move(title), .message = std::move(message)});
    Group& view = newGroup(stage_);
    noticeView_ = view;
    addPanel(view, told_.back(), {});
    view.setPosition({screenArea.centre().x, noticeTop});
    view.setAlpha(0);
    transition(view, {.time = noticeFade, .alpha = 1});
    // Counted from now, the fade in ends at 400 ms, the fade out starts at 6400 and ends at 6800.
    // The lambdas hold this view rather than noticeView_, which may by then be a newer notice.
    view.clock().after(view, noticeFade + noticeStay, [&view] {
        transition(view,
                   {.time = noticeFade, .alpha = 0, .onComplete = [&view] { view.removeSelf(); }});
    });
}

void Alerts::present() {
    const Alert& alert = queue_.front();
    view_ = newGroup(stage_);
    newRectangle(*view_, drawnArea, {.fill = black.faded(0.45F)});
    newRectangle(*view_, anyWindow, {}).onTouch = [](const Touch&) { return true; };

    Group& panel = newGroup(*view_);
    // The height is known only once the panel is filled, so it is built at the origin and centred
    // afterwards.
    const float height = addPanel(panel, alert, [this](std::size_t i) { click(i); });
    panel.setPosition(screenArea.centre() - Vec2{0, height / 2});
}

float Alerts::addPanel(Group& panel, const Alert& alert,
                       const std::function<void(std::size_t button)>& onClick) {
    float y = padding;
    if (!alert.title.empty()) {
        newText(panel, alert.title, {0, y + titleSize / 2}, {alertFont, titleSize});
        y += titleSize + 4;
    }
    for (const std::string& line : wrap(alert.message, stage_.fonts.get(alertFont))) {
        addLine(panel, line, y + linePitch / 2);
        y += linePitch;
    }

    // With a title, one line and buttons, y goes 14, 46, 67, the buttons' centre is at 98 and the
    // height is 129. Without buttons the height is 81.
    float height = y + padding;
    if (!alert.buttons.empty()) {
        // Centres the row: three buttons stand at −130, 0 and 130, with their outer edges 191 out,
        // right where the padding begins.
        Vec2 at{-buttonPitch * static_cast<float>(alert.buttons.size() - 1) / 2,
                y + padding + buttonSize.height / 2};
        for (std::size_t i = 0; i < alert.buttons.size(); ++i, at.x += buttonPitch) {
            addButton(panel, alert.buttons[i], at, [onClick, i] { onClick(i); });
        }
        height = at.y + buttonSize.height / 2 + padding;
    }
    // Added last, when the height is known, then sent behind the text and buttons.
    newRectangle(panel, {-halfWidth, 0, halfWidth, height}, panelStyle).toBack();
    return height;
}

}  // namespace gullywump
