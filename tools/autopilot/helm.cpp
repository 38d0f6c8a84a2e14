#include "tools/autopilot/helm.h"

namespace gullywump {
namespace {

constexpr float slideRadius = 20;
constexpr float pressRadius = 65;  // Clear of the head, where a touch would be a drop.

constexpr float firstDrag = 15;  // Still on the head, which only then takes hold of the finger.
constexpr float longestDrag = 240;
constexpr int framesToAim = 4;

constexpr float trimGain = 0.1F;
constexpr float mostTrim = 80;
constexpr float pullWorthAStroke = 330;

/// As far along `offset` as the finger can go.
Vec2 withinRange(Vec2 from, Vec2 offset) {
    while (!Hand::range.contains(from + offset) && length(offset) > 1) offset = offset * 0.95F;
    return from + offset;
}

}  // namespace

void Helm::swim(const Survey& survey, Vec2 velocity) {
    stopAiming();
    const Hero& hero = survey.hero;
    const Vec2 shortfall = velocity - survey.velocity;
    trim_ = trim_ + shortfall * trimGain;
    trim_ = withLength(trim_, std::min(length(trim_), mostTrim));
    const Vec2 pull = shortfall + trim_;

    // A rocket that burns out takes the finger's pull with it.
    if (isRocketing_ && hero.rocketPower() <= 0) hand_.lift();
    const bool wantsStroke = length(pull) > pullWorthAStroke && hero.rocketPower() <= 0;
    if (hand_.canPress() && (!hand_.isDown() || wantsStroke)) stroke(hero, pull);
    hand_.slide(hero.screenPosition() + withLength(pull, slideRadius));
}

void Helm::stroke(const Hero& hero, Vec2 direction) {
    const Vec2 head = hero.screenPosition();
    Vec2 at = head + withLength(direction, pressRadius);
    if (!Hand::range.contains(at) || at == head) {
        if (hand_.isDown()) return;
        at = head + withLength(Hand::range.centre() - head + Vec2{1, 0}, pressRadius);
    }
    hand_.press(at);
    isRocketing_ = hero.rocketPower() > 0;
}

bool Helm::drop(const Survey& survey) {
    stopAiming();
    if (!hand_.canPress()) return false;
    hand_.press(survey.hero.screenPosition());
    hand_.lift();
    return true;
}

bool Helm::shoot(const Survey& survey, Vec2 target) {
    const Vec2 head = survey.hero.screenPosition();
    const Vec2 aim = target - survey.hero.position();
    if (!isAiming()) {
        if (!hand_.canPress()) return false;
        hand_.press(head);
        hand_.slide(head + withLength(aim, firstDrag));
    }
    // The bubble appears half way to the finger.
    const float share = static_cast<float>(++framesAiming_) / framesToAim;
    hand_.slide(withinRange(head, withLength(aim, share * std::min(2 * length(aim), longestDrag))));
    if (framesAiming_ < framesToAim) return false;
    stopAiming();
    return true;
}

void Helm::stopAiming() {
    if (isAiming()) hand_.lift();
    framesAiming_ = 0;
}

}  // namespace gullywump
