/*
 * Keeps count of the frames since something last went well, and holds it at zero while seeds are
 * still due. The verdict rests on that count and on what the survey shows of segments, strength,
 * corals and seeds. The watch has to run on every frame, since it compares each survey with what
 * went before.
 */
#include "tools/autopilot/referee.h"

#include <utility>

namespace gullywump {
namespace {

constexpr int longestTry = 30'000;
constexpr int longestDrought = 3500;
constexpr int framesForSculpture = 300;
constexpr int framesForUrchinsInBubbles = 500;
constexpr int mostWaits = 25;
constexpr float leastStrength = 5;
constexpr int seedsPerUrchin = 3;

bool isShortOfSeeds(const Survey& survey) {
    const std::size_t supply =
        survey.seeds.size() + survey.heldSeeds.size() + seedsPerUrchin * survey.urchins.size();
    if (survey.sculpture != nullptr) return supply < survey.sockets.size();
    return std::cmp_less(supply + survey.corals.size(), survey.level.setup.coralGoal);
}

}  // namespace

void Referee::watch(const Survey& survey, const Memory& memory) {
    // Three corals and five empty sockets make -2, and either a new coral or a filled socket makes
    // it -1. Only a new best counts, so regrowing what was lost does not.
    const auto tally = std::ssize(survey.corals) - std::ssize(survey.sockets);
    // An empty optional is less than any number, so the first frame sets the best.
    const bool hasGrown = tally > bestTally_;
    const bool hasCaught = std::exchange(crabCount_, survey.crabs.size()) > survey.crabs.size();
    if (hasGrown) bestTally_ = tally;
    ++framesWithoutProgress_;
    if (hasGrown || hasCaught || memory.areSeedsDue(survey)) framesWithoutProgress_ = 0;
}

const char* Referee::reasonToGiveUp(const Survey& survey, const Memory& memory) const {
    if (survey.isSculptureFull()) {
        return framesWithoutProgress_ > framesForSculpture ? "the sculpture fell short" : nullptr;
    }
    if (survey.circles.empty() || survey.hero.strength < leastStrength) return "cut to pieces";
    if (survey.corals.empty() && survey.sculpture == nullptr) return "the reef is dead";
    if (framesWithoutProgress_ > framesForUrchinsInBubbles) {
        if (isShortOfSeeds(survey) && !memory.hints.urchinsReturn) return "out of seeds";
        if (memory.waitsInARow > mostWaits) return "nothing within reach";
    }
    const bool isSpent = framesWithoutProgress_ > longestDrought || survey.frame > longestTry;
    return isSpent ? "getting nowhere" : nullptr;
}

}  // namespace gullywump
