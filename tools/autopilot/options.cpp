/*
 * Lists everything the hero could sensibly do next, each as a task with a reluctance, where lower
 * means keener. OptionList goes through the kinds of work in turn, judging them by the survey, the
 * chart and the memory of earlier tasks. Reluctance is on the scale of distances swum, so
 * drawbacks of a place can simply be added to it. The choice between the options is left to the
 * caller.
 */
#include "tools/autopilot/options.h"

#include "tools/autopilot/carrying_tasks.h"
#include "tools/autopilot/fighting_tasks.h"
#include "tools/autopilot/landings.h"
#include "tools/autopilot/plant.h"

namespace gullywump {
namespace {

// Degrees of reluctance. Crossing the level in open water costs about 2500.
constexpr float atOnce = -10'000;
constexpr float urgently = -4000;
constexpr float keenly = -1500;
constexpr float readily = 0;
constexpr float inTurn = 500;
constexpr float ratherNot = 2000;
constexpr float ifNeedBe = 5000;
constexpr float asLastResort = 10'000;

constexpr int framesPerLook = 40;
constexpr int longestHaul = 400;
constexpr int briefHaul = 90;

bool ridesWheel(const GameObject* urchin) { return static_cast<bool>(urchin->gparent); }

// Good for a single list: it keeps references to what it was given, and all() may only be called
// on a temporary or moved object because it gives the options away.
class OptionList {
public:
    OptionList(const Survey& survey, const Chart& chart, const Memory& memory)
        : survey_(survey), chart_(chart), memory_(memory), hero_(survey.hero) {}

    std::vector<Option> all() && {
        considerWaiting();
        considerUnloading();
        considerPlanting();
        // With junk in his grip he may only wait, unload or plant; everything else would need the
        // tentacles that it hampers.
        if (!survey_.heldJunk) {
            considerSeeds();
            survey_.heldStarfish ? considerFeeding() : considerStarfish();
            considerCrabs();
            considerObstacles();
        }
        return std::move(options_);
    }

private:
    // Builds the task from the arguments at once, so each option owns one whether or not it is
    // ever chosen.
    template <class Kind, class... Arguments>
    void consider(float reluctance, Arguments&&... arguments) {
        options_.push_back(
            {std::make_unique<Kind>(std::forward<Arguments>(arguments)...), reluctance});
    }

    void considerWaiting();
    void considerUnloading();
    void considerPlanting();
    void considerSeeds();
    void considerStarfish();
    void considerFeeding();
    void considerCrabs();
    void considerObstacles();

    std::optional<float> reluctanceToUnload() const;
    bool isFillingSculpture() const;
    bool isHoarding() const;
    bool isStarfishInTheWay() const;
    bool hasSeeds() const { return !survey_.heldSeeds.empty(); }
    bool areSeedsDue() const { return memory_.areSeedsDue(survey_); }

    const Survey& survey_;
    const Chart& chart_;
    const Memory& memory_;
    Hero& hero_;
    std::vector<Option> options_;
};

// Crabs wander off, lava cools, and a gust may open what another has shut.
void OptionList::considerWaiting() {
    // Bounds the waiting, so that a hazard that never leaves cannot hold him for good.
    constexpr int mostWaits = 8;
    const bool isBlocked = memory_.snagsInARow > 0 && survey_.heldSeeds.size() > 2;
    const bool mayHelp = isBlocked || std::ranges::any_of(survey_.hazards, &Hazard::isRestless);
    if (!mayHelp || memory_.waitsInARow >= mostWaits) return;
    // To the left, here and to the right, each slightly higher. The price is 0 if he is blocked
    // with a good load of seeds, and 5000 + 2000 = 7000 if he merely hopes that a hazard moves.
    for (const Vec2 step : {Vec2{-300, -60}, Vec2{0, -60}, Vec2{300, -60}}) {
        consider<Wait>(isBlocked ? readily : ifNeedBe + ratherNot, hero_, hero_.position() + step,
                       framesPerLook);
    }
}

// Nothing means that unloading is not to be offered at all. The order of the tests matters: each
// may take for granted what the earlier ones have ruled out.
std::optional<float> OptionList::reluctanceToUnload() const {
    const auto& starfish = survey_.heldStarfish;
    const bool isLaying = starfish && areSeedsDue();
    // A bulky load is given up after 2 snags in a row, mere seeds after 5.
    const int snagsToBear = starfish || survey_.heldJunk ? 2 : 5;
    if (memory_.snagsInARow >= snagsToBear && (starfish || survey_.heldJunk || hasSeeds()))
        return atOnce;
    if (survey_.heldJunk) return hasSeeds() ? ifNeedBe : readily;
    // A starfish whose seeds are due is kept until it has laid them.
    if (isLaying) return std::nullopt;
    if (isStarfishInTheWay()) return survey_.heldSeeds.size() > 2 ? keenly : ratherNot;
    if (hasSeeds()) return std::nullopt;

    // A circle that has held a seed stays clenched until the next drop.
    const bool isClenched = survey_.freeCircles.size() * 3 < survey_.circles.size();
    // With neither burden nor seeds, a drop costs him nothing but frees his circles. Of 12
    // circles, 3 free ones count as clenched, since 9 < 12, but 4 do not.
    if (!starfish) {
        const bool areTipsClenched = !survey_.isAtTips(survey_.freeReach);
        return isClenched || areTipsClenched ? std::optional(atOnce) : std::nullopt;
    }
    // The starfish is of no use without urchins to feed it, and clenched circles will not open
    // while he holds on.
    if (isClenched || survey_.urchins.empty()) return keenly;
    if (survey_.isAtTips(starfish->drop)) return std::nullopt;
    // After 1 grip without a meal it costs 500, after 2 it is 2000 and after 3 it is 4500, so he
    // soon stops regripping and makes do.
    return inTurn * static_cast<float>(memory_.gripsSinceMeal *
                                       memory_.gripsSinceMeal);  // In the hope of a better grip.
}

void OptionList::considerUnloading() {
    const auto reluctance = reluctanceToUnload();
    if (!reluctance) return;
    const bool isHeavy = survey_.heldJunk || survey_.heldStarfish;
    // Letting a heavy load fall right here costs 10,000 more, so a landing wins as long as its
    // drawbacks and the way there come to less.
    consider<Unload>(*reluctance + (isHeavy ? asLastResort : 0), hero_, hero_.position(), 0);
    if (!isHeavy) return;

    // In an emergency, or with junk, he should not go far; a starfish that is let go at leisure
    // may be carried further.
    const int haul = *reluctance == atOnce || survey_.heldJunk ? briefHaul : longestHaul;
    for (const Landing& landing :
         survey_.heldJunk ? tipsForJunk(survey_, chart_) : nurseries(survey_, chart_)) {
        consider<Unload>(*reluctance + landing.drawbacks, hero_, landing.berth, haul);
    }
}

// Until enough coral stands, seeds go to the coral instead. If the hints ask for 3 and there are
// zombies, a fourth is needed, so that the loss of one does not undercut the number.
bool OptionList::isFillingSculpture() const {
    const int least = memory_.hints.coralBeforeSculpture;
    const int spare = least > 0 && !survey_.zombies.empty() ? 1 : 0;
    return survey_.sculpture != nullptr && std::ssize(survey_.corals) >= least + spare;
}

// True while he should gather more seeds before planting. Without a hint for the level the wanted
// number is 0 at most, and so this is false.
bool OptionList::isHoarding() const {
    const auto needed = survey_.level.setup.coralGoal - std::ssize(survey_.corals);
    // With a hint of 5, a goal that is 3 corals off and 12 circles, he wants the least of 5, 3 and
    // 6; holding 2 he goes on gathering, provided that a circle is free.
    const auto wanted = std::min<std::ptrdiff_t>(
        {memory_.hints.seedsPerTrip, needed, std::ssize(survey_.circles) / 2});
    return std::ssize(survey_.heldSeeds) < wanted && !survey_.freeCircles.empty();
}

// When this holds, considerPlanting offers nothing and reluctanceToUnload makes him part with the
// starfish, so the two must agree on it.
bool OptionList::isStarfishInTheWay() const {
    if (!survey_.heldStarfish || !hasSeeds() || survey_.urchins.empty() || isHoarding())
        return false;
    // A chute counts too, because seeds are not dropped into it while he holds a starfish.
    return !isFillingSculpture() &&
           (!memory_.temperament.plantsWithStarfish || memory_.hints.chute);
}

void OptionList::considerPlanting() {
    if (!hasSeeds() || isStarfishInTheWay()) return;
    // One seed gives -200, three give -1800 and five -5000.
    constexpr float keennessPerSeed = -200;  // Squared: a full load is a lot to lose.
    const auto held = static_cast<float>(survey_.heldSeeds.size());
    const float reluctance = isHoarding() ? asLastResort : keennessPerSeed * held * held;

    // Once the sculpture's turn has come, its sockets are the sole places on offer, and no seed is
    // spent on coral.
    if (isFillingSculpture()) {
        for (GameObject* socket : survey_.sockets)
            consider<Plant>(reluctance, *socket, Vec2{}, survey_);
        return;
    }
    if (const auto& chute = memory_.hints.chute; chute && !survey_.heldStarfish) {
        consider<Unload>(reluctance + inTurn, hero_, *chute, 2 * longestHaul);
    }
    // A flank is 6000 keener than the top: with three seeds, -5800 against 200.
    for (GameObject* coral : survey_.corals) {
        consider<Plant>(reluctance + ratherNot, *coral, Plant::top, survey_);
        for (const Vec2 flank : Plant::openFlanks(*coral, survey_)) {
            consider<Plant>(reluctance + urgently, *coral, flank, survey_);
        }
        // For seeds that are held too close to the head to be brought to it.
        if (survey_.heldStarfish) continue;
        // Hanging at full reach, the tips end 70 short of the coral's position. At 20,000 extra
        // this is a last way out.
        const Vec2 above = coral->position() - survey_.down * (survey_.reach + 70);
        consider<Unload>(reluctance + 2 * asLastResort, hero_, above, 2 * longestHaul);
    }
}

// A seed that moves at 100 costs 200 more than one at rest, as it is harder to catch.
void OptionList::considerSeeds() {
    if (survey_.freeCircles.empty()) return;
    constexpr float reluctancePerSpeed = 2;
    float reluctance = readily;
    if (survey_.heldStarfish)
        reluctance = memory_.temperament.plantsWithStarfish ? inTurn : ratherNot;
    // While a wheel is about, its urchins should be dealt with before more seeds are gathered.
    if (std::ranges::any_of(survey_.urchins, ridesWheel)) reluctance += ratherNot;
    for (GameObject* seed : survey_.seeds) {
        consider<Fetch>(reluctance + reluctancePerSpeed * length(seed->linearVelocity()), *seed);
    }
}

// A starfish is worth having only to eat urchins or to lay seeds that are due.
void OptionList::considerStarfish() {
    constexpr float amongUrchins = 100;
    if (survey_.urchins.empty() && !areSeedsDue()) return;
    for (GameObject* starfish : survey_.starfish) {
        const Vec2 at = starfish->position();
        const bool isGrazing =
            areSeedsDue() && distanceToNearest(survey_.urchins, at) < amongUrchins;
        // If it is feeding by itself or still busy, he waits above it with his tips 80 clear.
        // Seeds that are due override the busy time, but not the grazing.
        if (isGrazing || (survey_.frame < memory_.starfishBusyUntil && !areSeedsDue())) {
            consider<Wait>(ratherNot, hero_, at - survey_.down * (survey_.reach + 80),
                           framesPerLook);
        } else if (!survey_.freeCircles.empty()) {
            // If it is quickly lifted, its seeds will not be laid among hazards.
            const float keenness = areSeedsDue() ? keenly : inTurn;
            // Seeds in hand should be planted first, unless he is still hoarding.
            consider<Fetch>(hasSeeds() && !isHoarding() ? ifNeedBe : keenness, *starfish);
        }
    }
}

// Must be called only while he holds a starfish, which all() sees to.
void OptionList::considerFeeding() {
    if (areSeedsDue()) {
        // Seeds are due, so hovering over good ground at -1500 plus drawbacks comes before
        // feeding, which then starts at 2000.
        for (const Landing& nursery : nurseries(survey_, chart_)) {
            consider<Wait>(keenly + nursery.drawbacks, hero_, nursery.berth, framesPerLook);
        }
    }
    const float reluctance = areSeedsDue() ? ratherNot : readily;
    // Any tentacle that hangs lower than the starfish would meet the urchin first.
    const bool hangsLowest = survey_.isAtTips(survey_.heldStarfish->drop);
    // An ordinary urchin costs 0 to feed on if the starfish hangs lowest and no seeds are due, and
    // 2500 more if it does not. One on a wheel gets -4000 in place of the usual reluctance.
    for (GameObject* urchin : survey_.urchins) {
        const float risk = hangsLowest ? readily : ratherNot + inTurn;
        // A wheel bars the way until it has been picked clean.
        consider<Feed>(risk + (ridesWheel(urchin) ? urgently : reluctance), *urchin);
        if (ridesWheel(urchin)) continue;
        // Dropping the starfish on an urchin lets go of the seeds as well, so with seeds it costs
        // 10,000 extra instead of 2000.
        const bool isLoath = hasSeeds() || !memory_.temperament.dropsStarfish;
        consider<DropOn>(reluctance + (isLoath ? asLastResort : ratherNot), *urchin);
    }
}

// Offers shots at the crabs that are near his work, and then plankton if he has fewer bubbles than
// there are such crabs.
void OptionList::considerCrabs() {
    constexpr float nuisanceRange = 250;
    constexpr int mostBubblesWanted = 6;
    const bool isHunter = memory_.temperament.isHunter;
    int pests = 0;
    bool hasRiders = false;
    for (GameObject* crab : survey_.crabs) {
        const auto from = [&](const Survey::Objects& objects) {
            return distanceToNearest(objects, crab->position());
        };
        // One that rides kelp follows him everywhere.
        const bool isRider = static_cast<bool>(crab->gparent);
        const float fromWork =
            isRider ? 0
                    : std::min({from(survey_.seeds), from(survey_.urchins), from(survey_.starfish),
                                from(survey_.corals), from(survey_.levers)});
        if (fromWork > nuisanceRange) continue;
        // Counted before asking whether he can shoot, since the count decides how many bubbles to
        // collect.
        ++pests;
        hasRiders = hasRiders || isRider;

        // A shot drops all that he holds.
        if (hero_.numBubbles() == 0 || survey_.heldSeeds.size() > (isRider ? 2 : 0)) continue;
        // A hunter's shot at a crab 100 from the work costs -3000 + 200 = -2800; with a starfish
        // in hand it is 200, as the shot would lose it.
        const float keenness = isRider ? urgently : isHunter ? 2 * keenly : keenly;
        consider<Shoot>(keenness + 2 * fromWork + (survey_.heldStarfish ? 3000.0F : 0), *crab);
    }

    // Without pests this is true even at 0 bubbles, so plankton is left alone.
    if (hero_.numBubbles() >= std::min(pests, mostBubblesWanted)) return;
    if (survey_.freeCircles.empty()) return;
    float reluctance = hasRiders ? urgently : isHunter ? keenly : inTurn;
    // Comes last so that a load outweighs even a rider: he should first be rid of what he carries.
    if (survey_.heldStarfish || hasSeeds()) reluctance = ratherNot;
    for (GameObject* plankton : survey_.plankton) consider<Fetch>(reluctance, *plankton);
}

void OptionList::considerObstacles() {
    for (GameObject* lever : survey_.levers) {
        if (std::ranges::count(memory_.pulledLevers, lever) > 0) continue;
        // Each handle is an option of its own, since one may be within reach when the other is
        // not. A lever that the hints do not name costs 20,000.
        for (const float along : PullLever::handles) {
            consider<PullLever>(lever->ID == memory_.hints.lever ? urgently : 2 * asLastResort,
                                *lever, along);
        }
    }

    // A log may be the lid on something.
    constexpr float reluctancePerUnit = 10;
    // Caps the distance, so that a loose piece costs between 2000 and 7000 however far it is from
    // seeds and urchins; at 120 it is 3200.
    constexpr float farthest = 500;
    // Clearing junk needs empty tentacles. Levers do not, which is why they are handled before
    // this.
    if (survey_.freeCircles.empty() || hasSeeds() || survey_.heldStarfish) return;
    for (GameObject* piece : survey_.clutter) {
        if (piece->stuck != Stuck::free) continue;
        const float fromWork =
            std::min({distanceToNearest(survey_.seeds, piece->position()),
                      distanceToNearest(survey_.urchins, piece->position()), farthest});
        consider<Fetch>(ratherNot + reluctancePerUnit * fromWork, *piece);
    }
}

}  // namespace

std::vector<Option> listOptions(const Survey& survey, const Chart& chart, const Memory& memory) {
    return OptionList(survey, chart, memory).all();
}

}  // namespace gullywump
