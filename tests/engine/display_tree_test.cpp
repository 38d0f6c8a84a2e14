/*
 * Checks how the display tree places its nodes: positions, turns and scales are passed down from
 * parent to child, bounds are gathered upwards from the children, and anchors and order decide
 * where a node grows and lies. Removal takes effect in two steps, first from the tree and later
 * from memory.
 */
#include "engine/display/shapes.h"
#include "engine/display/text.h"
#include "tests/engine/bare_engine.h"

namespace gullywump {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::FloatNear;

struct DisplayTree : testing::Test, BareEngine {};

auto isBox(float left, float top, float right, float bottom) {
    constexpr float tolerance = 0.01F;
    return FieldsAre(FloatNear(left, tolerance), FloatNear(top, tolerance),
                     FloatNear(right, tolerance), FloatNear(bottom, tolerance));
}

TEST_F(DisplayTree, AChildIsScaledTurnedClockwiseAndMovedWithItsParent) {
    Group& parent = newGroup(content, {100, 50});
    parent.setScale(2);
    parent.setRotation(90);
    Node& child = newRectangle(parent, Box::around({10, 0}, {20, 2}), {});

    // The child's centre (10, 0) is doubled to (20, 0), turned to (0, 20), as y points down, and
    // moved to (100, 70).
    EXPECT_THAT(child.screenPosition(), IsNear(Vec2{100, 70}, 0.01));
    EXPECT_TRUE(child.covers({100, 88}));
    EXPECT_FALSE(child.covers({110, 70}));
    EXPECT_THAT(parent.bounds(), isBox(98, 50, 102, 90));
}

TEST_F(DisplayTree, BoundsFollowEveryChangeDeepInside) {
    Group& outer = newGroup(content);
    Group& inner = newGroup(outer);
    Node& first = newRectangle(inner, {0, 0, 10, 10}, {});
    EXPECT_THAT(outer.bounds(), isBox(0, 0, 10, 10));
    first.setPosition({25, 5});
    EXPECT_THAT(outer.bounds(), isBox(20, 0, 30, 10));
    auto& line = make<Line>(inner, Segment{{20, 1}, {20, 49}}, Stroke{white, 2});
    // Half the stroke's width of 2 is added on every side: x runs from 19 to 21, and y from 0 to
    // 50 for ends at 1 and 49.
    EXPECT_THAT(outer.bounds(), isBox(19, 0, 30, 50));
    line.setEnds({{20, 1}, {20, 79}});
    EXPECT_THAT(outer.bounds(), isBox(19, 0, 30, 80));
    line.removeSelf();
    EXPECT_THAT(outer.bounds(), isBox(20, 0, 30, 10));
}

TEST_F(DisplayTree, ANodeGrowsAwayFromItsAnchor) {
    Node& bar = newRectangle(content, {10, 20, 110, 30}, {.anchor = anchor::topLeft});
    bar.setScale({0.5F, 1});
    EXPECT_THAT(bar.bounds(), isBox(10, 20, 60, 30));

    engine.stage.fonts.add("font", displayFontFile());
    Text& score = newText(content, "0", {400, 20}, {"font", 20, anchor::right});
    const Box before = score.bounds();
    score.setText("00000");
    EXPECT_NEAR(score.bounds().right, 400, 0.01);
    EXPECT_GT(score.bounds().size().width, 4 * before.size().width);
}

TEST_F(DisplayTree, ReorderingKeepsTheOthersInTheirOrder) {
    Node* a = &newGroup(content);
    Node* b = &newGroup(content);
    Node* c = &newGroup(content);
    const auto order = [&] {
        return std::vector(content.children().begin(), content.children().end());
    };
    a->toFront();
    // Children are listed from back to front.
    EXPECT_THAT(order(), ElementsAre(b, c, a));
    c->toBack();
    EXPECT_THAT(order(), ElementsAre(c, b, a));
}

TEST_F(DisplayTree, ARemovedNodeIsGoneAtOnceButFreedOnlyAfterTheEvent) {
    Group& parent = newGroup(content);
    Group& child = newGroup(parent);
    const Handle<Group> handle = child;
    auto keepsake = std::make_shared<int>();
    const std::weak_ptr<int> memory = keepsake;
    // The move leaves the closure as the sole owner, so the weak pointer shows when the node's
    // callback is destroyed.
    child.onTouch = [kept = std::move(keepsake)](const Touch&) { return false; };

    parent.removeSelf();
    // Both nodes leave the tree at once but stay in memory until the frame, so further calls
    // through these references must do no harm.
    parent.removeSelf();
    child.removeSelf();
    EXPECT_FALSE(handle);
    EXPECT_TRUE(content.children().empty());
    EXPECT_FALSE(memory.expired());

    frames(1);
    EXPECT_TRUE(memory.expired());
}

}  // namespace
}  // namespace gullywump
