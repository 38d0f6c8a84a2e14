#pragma once

#include <gmock/gmock.h>

#include <sstream>

#include "play/hero/hero.h"
#include "tools/playtest/driver.h"

namespace gullywump {

/// Comes before the driver, which writes to it from the start.
struct CapturedConsole {
    std::ostringstream console;
};

/// The real game, with its console captured and the moves that tests keep making.
class TestGame : public CapturedConsole, public Driver {
public:
    explicit TestGame(DriverOptions options = {});

    App& app() { return game.app; }
    GameScreen& screen() const { return *playScene()->gameScreen; }
    Hero& hero() const { return *playScene()->hero; }

    /// Opens a level of a test's own: a bare sea (its floor's top at y = 382) with the hero in it.
    /// `settings` are further lines for the file's top, `placements` further items for its list.
    LevelScene& openLevel(Vec2 heroAt, const std::string& placements = "",
                          const std::string& settings = "");

    void tap(Vec2 at);
    /// Taps the button that shows this picture, and fails the test if there is none.
    void press(const std::string& picture);
    /// Steers to a point in the world for at most so many frames, and lifts the finger.
    void swimTo(Vec2 place, int mostFrames = 300);

    /// Runs frames until the condition holds. False if it has not after `mostFrames`.
    [[nodiscard]] bool runUntil(const std::function<bool()>& condition, int mostFrames);

    /// Back to front.
    std::vector<GameObject*> all(ActorType type) const;
    /// Throws if there is none.
    GameObject& byID(const std::string& ID) const;

    bool isSounding(const std::string& file) const;
};

MATCHER_P2(IsNear, point, tolerance, "") { return distance(arg, point) <= tolerance; }

inline void PrintTo(Vec2 point, std::ostream* stream) {
    *stream << '(' << point.x << ", " << point.y << ')';
}

}  // namespace gullywump
