/*
 * Draws the lines that bridge the gaps between neighbouring segments. The pairs are noted once,
 * when the tentacles are complete; each frame the hero has the lines laid anew from where the
 * segments are now, stopping in each tentacle at the first break. Handles to the segments show
 * when one has gone, and the positions are kept interpolated for smooth drawing.
 */
#include "play/hero/tentacle_strings.h"

#include "engine/display/renderer.h"
#include "play/hero/hero.h"

namespace gullywump {
namespace {

constexpr Stroke stringStroke{.colour = {200, 202, 176, 153}, .width = 2};
constexpr float toEnd = TentacleSegment::size.height / 2;

}  // namespace

/// The strings of one tentacle, from its root down to the first that has come apart.
class TentacleStrings::Strands final : public Node {
public:
    Strands(Group& parent, std::size_t count)
        : Node(parent), strings_(count, Interpolated<Segment>(clock().now())) {}

    /// Shows the strings up to `count`, the last of them just laid from `from` to `to`.
    void lay(std::size_t count, const Segment& ends) {
        // `count` must be at least 1, as 0 would wrap round to a huge index.
        strings_[count - 1].change(clock().now()) = ends;
        shown_ = count;
        forgetBounds();
    }

    std::size_t shown() const { return isVisible ? shown_ : 0; }

    void cut(std::size_t count) {
        shown_ = std::min(shown_, count);
        forgetBounds();
    }

protected:
    Box localBounds() const override {
        if (shown_ == 0) return {};
        // Starts from a real end of a string, not from an empty box at the origin, which would
        // stretch the bounds to there.
        Box all = Box::around(strings_[0].value().from, {});
        for (std::size_t i = 0; i < shown_; ++i) {
            const auto [from, to] = strings_[i].value();
            all = all.joinedWith(Box::around(from, {})).joinedWith(Box::around(to, {}));
        }
        return all.grownBy(stringStroke.width / 2);
    }

    void draw(const Brush& brush) const override {
        const float width = stringStroke.width * length(brush.toPixels.yAxis);
        const Colour colour = stringStroke.colour.faded(brush.alpha);
        for (std::size_t i = 0; i < shown_; ++i) {
            // Drawn for the moment of the picture, while the bounds use the latest values.
            const auto [from, to] = strings_[i].at(brush.moment);
            brush.renderer.strokeLine(brush.toPixels(from), brush.toPixels(to), width, colour);
        }
    }

private:
    std::vector<Interpolated<Segment>> strings_;
    std::size_t shown_ = 0;
};

TentacleStrings::TentacleStrings(GameScreen& screen, const Hero& hero) : GameObject(screen, {}) {
    for (const auto& first : hero.tentacles) {
        std::vector<Handle<TentacleSegment>> uppers;
        // Stops before the last segment, which has nothing below it: 6 segments give 5 strings.
        // The first must exist.
        for (auto upper = first; upper->next; upper = upper->next) uppers.push_back(upper);
        Strands& strands = make<Strands>(*this, uppers.size());
        tentacles_.push_back({std::move(uppers), strands});
    }
    follow(hero);
}

std::size_t TentacleStrings::shown() const {
    if (!isVisible) return 0;
    std::size_t count = 0;
    for (const auto& tentacle : tentacles_) count += tentacle.strands.shown();
    return count;
}

void TentacleStrings::follow(const Hero& hero) {
    setPosition(hero.position());  // To be culled along with the hero.
    // This reorders the screen's children, so `follow` must not be called while they are being
    // walked.
    toBack();
    for (auto& [uppers, strands] : tentacles_) {
        // Hides them all first; each `lay` then shows one more, so a break leaves the rest hidden.
        strands.cut(0);
        for (std::size_t i = 0; i < uppers.size(); ++i) {
            const auto& upper = uppers[i];
            // Only the joint to the next segment counts. A tentacle cut off at the head therefore
            // keeps its strings until its segments are removed.
            if (!upper || !upper->next || !upper->next->myJoint) break;
            // From the lower end of the upper segment to the upper end of the next, 7 from each
            // centre, relative to the hero's position set above.
            strands.lay(i + 1, {upper->aheadPoint(-toEnd) - position(),
                                upper->next->aheadPoint(toEnd) - position()});
        }
    }
}

}  // namespace gullywump
