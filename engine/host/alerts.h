#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/display/stage.h"

namespace gullywump {

struct Alert {
    std::string title;
    /// Wrapped to fit. A line with a tab in it is a table row: a label and its value.
    std::string message;
    std::vector<std::string> buttons;
    std::function<void(std::size_t button)> onClick;  ///< Buttons count from 0.
};

/// Questions to the player, shown one at a time over the game. The game runs on behind an alert,
/// but takes no touches.
class Alerts {
public:
    Alerts(Stage& stage, const Path& fontFile);

    void show(Alert alert);

    /// A word that needs no answer: it stands at the top of the screen for a few seconds and goes,
    /// and the game takes touches all the while. A newer one replaces it. Meant for what is rare.
    void tell(std::string title, std::string message);

    /// The word on show, or null. It has no buttons.
    const Alert* notice() const { return noticeView_ ? &told_.back() : nullptr; }
    /// Every word told so far, oldest first, on show or gone.
    const std::vector<Alert>& told() const { return told_; }

    /// The alert on show, or null.
    const Alert* current() const { return queue_.empty() ? nullptr : &queue_.front(); }

    /// Answers the alert on show with one of its buttons.
    void click(std::size_t button);

private:
    void present();
    /// Returns its height. The panel's top edge is at its origin.
    float addPanel(Group& panel, const Alert& alert,
                   const std::function<void(std::size_t button)>& onClick);

    Stage& stage_;
    std::deque<Alert> queue_;
    Handle<Group> view_;
    std::vector<Alert> told_;
    Handle<Group> noticeView_;
};

}  // namespace gullywump
