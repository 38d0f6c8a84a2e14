/*
 * Chooses a velocity by playing out the next 0.7 seconds for a handful of candidates. The
 * constructor gathers the hazards that matter and thins each tentacle to a chain of knots. For
 * each candidate that could still win, safestVelocity has riskOf move head and knots step by step,
 * with slide keeping them out of walls and riskAt pricing their closeness to hazards. The survey
 * and the chart are held by reference, so both must outlive the object.
 */
#include "tools/autopilot/lookout.h"

#include "play/hero/tentacle.h"

namespace gullywump {
namespace {

constexpr int stepsAhead = 7;
constexpr float secondsPerStep = 0.1F;
constexpr float horizon = 220;

// How the hero moves, roughly.
constexpr float headResponse = 0.55F;  // The share of a change of velocity that one step brings.
constexpr float ropeResponse = 0.4F;
constexpr float sinkingSpeed = 70;
constexpr float headRadius = 16;
constexpr int segmentsPerKnot = 2;
constexpr float slackPerSegment = TentacleSegment::size.height;

constexpr float stillMargin = 25;
constexpr float restlessMargin = 48;
constexpr float stakeOfAnyCut = 5;   // In segments.
// Turns risk into speed, so that the two can be added: at full caution a risk of 0.5 is worth
// straying by 60.
constexpr float speedPerRisk = 120;  // How far from the wanted velocity it is worth going.

constexpr int directions = 12;
constexpr float escapeSpeeds[] = {110, 280};

}  // namespace

Lookout::Lookout(const Survey& survey, const Chart& chart, const GameObject* prey)
    : survey_(survey), chart_(chart) {
    const Vec2 head = survey.hero.position();
    for (const Hazard& hazard : survey.hazards) {
        // Long tentacles and fast hazards widen the circle: a reach of 100 and a speed of 60 give
        // 220 + 50 + 30 = 300.
        const float range = horizon + survey.reach / 2 + length(hazard.velocity) / 2;
        if (hazard.isAmbush || hazard.object == prey || distance(hazard.at, head) > range) continue;
        const auto sees = [&](const Dangler& circle) {
            return chart.isInSight(circle.object->position(), hazard.at);
        };
        // A hazard that no circle has in sight is behind a wall and is left out.
        if (std::ranges::none_of(survey.circles, sees)) continue;
        hazards_.push_back(hazard);
        // To get at one of a huddle, he has to come near the others.
        if (prey != nullptr && hazard.object->actorType == prey->actorType)
            hazards_.back().radius = 0;
    }

    for (const auto& first : survey.hero.tentacles) {
        std::vector<const GameObject*> circles;
        for (auto* link = first.get(); link != nullptr && link->myJoint; link = link->next.get()) {
            circles.push_back(link->silicon.get());
        }
        // Counted so that the tip is one of them.
        const auto count = static_cast<int>(circles.size());
        // Starts at 0 for an odd count and at 1 for an even one: 5 circles give knots at 0, 2 and
        // 4, and 4 give 1 and 3.
        for (int i = (count + segmentsPerKnot - 1) % segmentsPerKnot; i < count;
             i += segmentsPerKnot) {
            const bool isFirst = i < segmentsPerKnot;
            const int span = isFirst ? i + 2 : segmentsPerKnot;
            // The stake grows towards the head, since a cut there costs more of the tentacle: of 5
            // circles, the first has 5 + 5 = 10 and the tip 5 + 1 = 6.
            knots_.push_back({.at = circles[i]->position(),
                              .velocity = circles[i]->linearVelocity(),
                              .slack = slackPerSegment * static_cast<float>(span),
                              .stake = stakeOfAnyCut + static_cast<float>(count - i),
                              .isFirst = isFirst});
        }
    }
}

Vec2 Lookout::safestVelocity(Vec2 wanted, float caution) const {
    if (hazards_.empty()) return wanted;
    Vec2 best = wanted;
    float lowestCost = INFINITY;
    const auto weigh = [&](Vec2 velocity) {
        const float straying = distance(velocity, wanted);
        // Risk can only add to the cost, so a candidate that strays too far is dismissed before
        // the costly simulation.
        if (straying >= lowestCost) return;
        const float cost = straying + caution * speedPerRisk * riskOf(velocity);
        if (cost >= lowestCost) return;
        lowestCost = cost;
        best = velocity;
    };

    // The wanted velocity goes first. It strays by nothing, so with no caution or no risk its cost
    // is 0 and nothing can beat it.
    for (const float share : {1.0F, 0.5F, 0.0F}) weigh(wanted * share);
    for (const float speed : escapeSpeeds) {
        for (int i = 0; i < directions; ++i) {
            weigh(upDirection(360.0F * static_cast<float>(i) / directions) * speed);
        }
    }
    return best;
}

float Lookout::riskOf(Vec2 velocity) const {
    Vec2 head = survey_.hero.position();
    Vec2 headVelocity = survey_.velocity;
    // A copy, as each candidate has to start from the same pose.
    std::vector<Knot> knots = knots_;
    float risk = 0;
    for (int step = 1; step <= stepsAhead; ++step) {
        headVelocity = lerp(headVelocity, velocity, headResponse);
        head = slide(head, headVelocity * secondsPerStep, headRadius);

        Vec2 above;
        // Relies on the order in which the constructor stored the knots, from head to tip, one
        // tentacle after another; isFirst starts a new chain at the head.
        for (Knot& knot : knots) {
            if (knot.isFirst) above = head;
            const Vec2 drift = lerp(knot.velocity, survey_.down * sinkingSpeed, ropeResponse);
            Vec2 next = slide(knot.at, drift * secondsPerStep, 0);
            // A rope pulls but does not push: a knot moves only when it would be further from the
            // one above than its slack.
            if (distance(next, above) > knot.slack) {
                next = above + withLength(next - above, knot.slack);
            }
            // Taken from the way really covered, so that a tug from above or a wall carries over
            // into the next step.
            knot.velocity = (next - knot.at) / secondsPerStep;
            above = knot.at = next;
            // What is further off is less sure, and there is still time to turn from it.
            risk += riskAt(knot, secondsPerStep * static_cast<float>(step)) /
                    static_cast<float>(step + 1);
        }
    }
    return risk;
}

// Only the worst hazard counts for a knot. With a still one 10 away, 1 - 10 / 25 = 0.6, squared
// 0.36, and a stake of 10 makes it 3.6. Beyond the margin it is 0.
float Lookout::riskAt(const Knot& knot, float seconds) const {
    float worst = 0;
    for (const Hazard& hazard : hazards_) {
        const float margin = hazard.isRestless() ? restlessMargin : stillMargin;
        const float gap = distance(knot.at, hazard.at + hazard.velocity * seconds) - hazard.radius;
        worst = std::max(worst, 1 - gap / margin);
    }
    return worst * worst * knot.stake;
}

/// Where something that takes this step ends up, gliding along whatever is in its way.
Vec2 Lookout::slide(Vec2 from, Vec2 step, float radius) const {
    // The whole step is tried first, then its sideways part, then its upright part; if none has
    // room, he stays put.
    for (const Vec2 part : {step, Vec2{step.x, 0}, Vec2{0, step.y}}) {
        if (chart_.room(from + part) > radius) return from + part;
    }
    return from;
}

}  // namespace gullywump
