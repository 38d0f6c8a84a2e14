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

    /// The alert on show, or null.
    const Alert* current() const { return queue_.empty() ? nullptr : &queue_.front(); }

    /// Answers the alert on show with one of its buttons.
    void click(std::size_t button);

private:
    void present();

    Stage& stage_;
    std::deque<Alert> queue_;
    Handle<Group> view_;
};

}  // namespace gullywump
