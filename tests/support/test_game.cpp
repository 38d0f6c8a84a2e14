/*
 * Builds small levels out of text and turns what a test wants done into touches and frames. A
 * level is written to a real file and loaded from there, so it passes through the driver's own
 * loading. The waiting methods advance one frame at a time and look at the game between frames.
 * The lookups walk the screen's list of objects afresh on each call.
 */
#include "tests/support/test_game.h"

#include <fstream>

namespace gullywump {
namespace {

DriverOptions writingTo(std::ostream& console, DriverOptions options) {
    options.console = &console;
    return options;
}

}  // namespace

TestGame::TestGame(DriverOptions options) : Driver(writingTo(console, std::move(options))) {}

LevelScene& TestGame::openLevel(Vec2 heroAt, const std::string& placements,
                                const std::string& settings) {
    const TemporaryFolder folder;
    const Path file = folder.path() / "scn_level1_2.toml";
    // The unnamed stream closes at the end of this statement, so the file is whole before it is
    // loaded. `settings` come first and must stay plain keys: a TOML table header among them would
    // take in the keys below.
    std::ofstream(file) << settings << R"(
        title = "Test Tank"
        jobSite = "scn_jobsite1page"
        nextLevel = "scn_level1_3"
        coralGoal = 10
        levelTimeGoal = 3000
        backgroundSite = 1
        placements = [{ make = "newJellyFish", ID = "blorbert", )"
                        << "x = " << heroAt.x << ", y = " << heroAt.y << " },\n"
                        << placements << "]";
    levelFile(file);
    return *level();
}

void TestGame::tap(Vec2 at) {
    touch(Phase::began, at);
    touch(Phase::ended, at);
}

void TestGame::press(const std::string& picture) {
    const auto onShow = buttons();
    const auto button = std::ranges::find(onShow, picture, &ButtonOnShow::picture);
    ASSERT_NE(button, onShow.end()) << "no button shows " << picture;
    tap(button->at);
}

void TestGame::swimTo(Vec2 place, int mostFrames) {
    constexpr float closeEnough = 15;
    constexpr float clearOfHead = 70;
    // Worked out anew for each touch, as the hero moves: with `place` straight to the right, the
    // finger is 70 to the right of the hero on the screen.
    const auto finger = [&] {
        return hero().screenPosition() + withLength(place - hero().position(), clearOfHead);
    };
    touch(Phase::began, finger());
    for (int i = 0; i < mostFrames && distance(hero().position(), place) > closeEnough; ++i) {
        frames(1);
        touch(Phase::moved, finger());
    }
    touch(Phase::ended, finger());
}

bool TestGame::runUntil(const std::function<bool()>& condition, int mostFrames) {
    // The condition is asked before each frame and once more at the end, so it must bear being
    // asked twice in the same state. With `mostFrames` 0 no frame runs.
    for (int i = 0; i < mostFrames && !condition(); ++i) frames(1);
    return condition();
}

std::vector<GameObject*> TestGame::all(ActorType type) const {
    std::vector<GameObject*> found;
    for (GameObject& object : screen().objects()) {
        if (object.actorType == type) found.push_back(&object);
    }
    return found;
}

GameObject& TestGame::byID(const std::string& ID) const {
    for (GameObject& object : screen().objects()) {
        // If two objects share an ID, the first in the screen's order is answered.
        if (object.ID == ID) return object;
    }
    throw std::runtime_error("nothing is called " + ID);
}

bool TestGame::isSounding(const std::string& file) const {
    return std::ranges::count(game.engine.audio.audible(), file) > 0;
}

}  // namespace gullywump
