/*
 * Plays a level by trying one seed after another until a try is won or the tries run out. Each try
 * builds its own driver, recording, hand and pilot, then repeats one cycle: survey the level, let
 * the pilot act, ask whether to give up, run a frame. The recording is returned with the outcome,
 * whether the try was won or lost.
 */
#include "tools/autopilot/autopilot.h"

#include <sstream>

#include "app/scene_names.h"
#include "tools/autopilot/pilot.h"

namespace gullywump {
namespace {

Outcome tryOnce(const std::string& scene, std::uint32_t seed, std::ostream* log) {
    std::ostringstream console;
    Driver driver({.seed = seed, .console = &console});
    driver.scene(scene);
    const LevelScene* level = driver.level();
    if (level == nullptr) throw std::runtime_error(scene + " is not a level");

    Recording recording(scene, seed);
    Hand hand(driver, recording);
    Pilot pilot(hand, hintsFor(scene), seed, log);
    const char* excuse = nullptr;
    while (!level->jobComplete && excuse == nullptr) {
        const Survey survey(*level);
        pilot.fly(survey);
        // The frame below still runs after an excuse, so a win in that very frame counts.
        excuse = pilot.reasonToGiveUp(survey);
        hand.wait();
        // Checked before the loop reads `level` again, as the pointer is only good while this
        // level is the current one.
        if (driver.level() != level) {
            // The level broke down and the game went home.
            return {
                .excuse = "the level was given up", .seed = seed, .recording = recording.text()};
        }
    }
    hand.lift();
    // A try that isn't won can only leave the loop with an excuse, so no null reaches the string.
    return {.isWon = level->jobComplete,
            .excuse = level->jobComplete ? "" : excuse,
            .frames = level->timeCounter,
            .seed = seed,
            .recording = recording.text()};
}

}  // namespace

std::vector<std::string> everyLevel() {
    std::vector<std::string> scenes;
    for (int site = 1; site <= jobSiteCount; ++site) {
        for (int level = 1; level <= levelsPerSite; ++level) {
            scenes.push_back(levelScene(site, level));
        }
    }
    return scenes;
}

Outcome playLevel(const std::string& scene, const AutopilotOptions& options) {
    Outcome outcome;
    for (int tries = 0; tries < options.mostTries && !outcome.isWon; ++tries) {
        // With the default options the seeds run from 1 to 120; a win at the third try reports
        // seed 3 and 3 tries.
        outcome = tryOnce(scene, options.firstSeed + tries, options.log);
        outcome.tries = tries + 1;
        if (options.log != nullptr && !outcome.isWon) {
            *options.log << "gave up on seed " << outcome.seed << ": " << outcome.excuse << '\n';
        }
    }
    return outcome;
}

}  // namespace gullywump
