#include "play/hero/tentacle_strings.h"

#include "play/hero/hero.h"

namespace gullywump {
namespace {

constexpr Stroke stringStroke{.colour = {200, 202, 176, 153}, .width = 2};
constexpr float toEnd = TentacleSegment::size.height / 2;

}  // namespace

TentacleStrings::TentacleStrings(GameScreen& screen, const Hero& hero) : GameObject(screen, {}) {
    for (const auto& first : hero.tentacles) {
        auto& strings = tentacles_.emplace_back();
        for (auto upper = first; upper->next; upper = upper->next) {
            strings.push_back({upper, make<Line>(*this, Segment{}, stringStroke)});
        }
    }
    follow(hero);
}

void TentacleStrings::follow(const Hero& hero) {
    setPosition(hero.position());  // To be culled along with the hero.
    toBack();
    for (const auto& strings : tentacles_) {
        bool isWhole = true;
        for (const auto& [upper, line] : strings) {
            isWhole = isWhole && upper && upper->next && upper->next->myJoint;
            line.isVisible = isWhole;
            if (!isWhole) continue;
            line.setEnds({upper->aheadPoint(-toEnd) - position(),
                          upper->next->aheadPoint(toEnd) - position()});
        }
    }
}

}  // namespace gullywump
