/*
 * Draws stages into snapshots and reads single pixels back, to check scaling, layering, movement
 * between frames and the skipping of frames that would look the same. A blend of 1 draws the
 * newest state, and less draws a point on the way there from the previous frame. A snapshot keeps
 * its pixels until the next drawing, so it can be read again after draw(). Running a frame on the
 * engine settles what counts as the previous state, which is why some tests call frames(1) before
 * they move anything.
 */
#include "engine/display/image.h"
#include "engine/display/renderer.h"
#include "engine/display/shapes.h"
#include "engine/display/snapshot.h"
#include "engine/display/text.h"
#include "tests/engine/bare_engine.h"

namespace gullywump {
namespace {

constexpr Colour red{255, 0, 0};
constexpr Colour blue{0, 0, 255};

// Adds up the differences of the three channels and allows less than 10, which leaves room for
// rounding. The colour found goes into the message, its channels promoted to int so that they
// print as numbers.
testing::AssertionResult shows(Snapshot& snapshot, int x, int y, Colour wanted) {
    const Colour found = snapshot.pixel(x, y);
    const int difference = std::abs(found.red - wanted.red) + std::abs(found.green - wanted.green) +
                           std::abs(found.blue - wanted.blue);
    return testing::AssertionResult(difference < 10)
           << '(' << x << ", " << y << ") shows " << +found.red << ' ' << +found.green << ' '
           << +found.blue;
}

/// Each test runs twice: drawn by SDL's renderer, and painted as a window is without a graphics
/// card.
struct Drawing : testing::TestWithParam<bool>, BareEngine {
    Snapshot& draw(float blend = 1) {
        snapshot.renderer().drawStage(engine.stage, blend);
        return snapshot;
    }

    static Snapshot picture(int width, int height) { return {width, height, GetParam()}; }

    // One pixel to a unit, so the tests can use stage positions as pixel positions.
    Snapshot snapshot{480, 320, GetParam()};
};

INSTANTIATE_TEST_SUITE_P(, Drawing, testing::Bool(),
                         [](const auto& each) { return each.param ? "Painted" : "BySdl"; });

TEST_P(Drawing, TheScreenIsScaledToFitAndCentredWithBlackBeyond) {
    newRectangle(content, screenArea.grownBy(500), {.fill = blue});
    newRectangle(content, screenArea, {.fill = red});

    Snapshot wide = picture(1400, 640);  // Two pixels to a unit, the screen from x = 220 to 1180.
    wide.renderer().drawStage(engine.stage, 1);
    EXPECT_TRUE(shows(wide, 221, 0, red));
    EXPECT_TRUE(shows(wide, 1178, 639, red));
    // A strip just beyond the screen still shows what lies there, here 2 pixels out, but 50 pixels
    // out it is black.
    EXPECT_TRUE(shows(wide, 218, 320, blue));
    EXPECT_TRUE(shows(wide, 170, 320, black));
    EXPECT_TRUE(shows(wide, 1230, 320, black));
    EXPECT_THAT(wide.renderer().letterbox().undo({1180, 640}), IsNear(Vec2{480, 320}, 0.01));

    Snapshot tall = picture(240, 400);  // Half a pixel to a unit, the screen from y = 120 to 280.
    tall.renderer().drawStage(engine.stage, 1);
    EXPECT_TRUE(shows(tall, 0, 121, red));
    EXPECT_TRUE(shows(tall, 239, 278, red));
    EXPECT_TRUE(shows(tall, 120, 105, black));
    EXPECT_TRUE(shows(tall, 120, 295, black));
}

TEST_P(Drawing, TheDoubleSizePictureIsUsedFromOnePointEightPixelsToAUnit) {
    const TemporaryFolder data;
    const Path pictures = data.path() / "assets/pictures";
    create_directories(pictures);
    const auto paint = [&](const char* file, int side, Colour colour) {
        Snapshot tile = picture(side, side);
        // The stage of this engine is empty, so the view is nothing but its background colour and
        // fills the tile.
        tile.renderer().drawView(content, {}, colour);
        tile.save(pictures / file);
    };
    paint("tile.png", 20, red);
    paint("tile@2.png", 40, blue);

    BareEngine game(data.path());
    newImage(game.content, "tile.png", {.at = {10, 10}});
    // The limit lies at 1.8 x 480 = 864 pixels: 861 gives 1.794 and still takes the small picture.
    for (const auto& [width, colour] :
         {std::pair{480, red}, {861, red}, {864, blue}, {1440, blue}}) {
        Snapshot window = picture(width, width * 2 / 3);
        window.renderer().drawStage(game.engine.stage, 1);
        const int side = 20 * width / 480;  // The same 20 units, whichever is used.
        EXPECT_TRUE(shows(window, side - 3, side - 3, colour)) << width;
        EXPECT_TRUE(shows(window, side + 2, side - 3, black)) << width;
    }
}

TEST_P(Drawing, LaterNodesLieInFrontAlphasMultiplyAndHiddenGroupsAreLeftOut) {
    newRectangle(content, screenArea, {.fill = blue});
    Group& group = newGroup(content);
    newCircle(group, {100, 100}, 40, red).setAlpha(0.5F);
    group.setAlpha(0.5F);
    // Half of a half is a quarter: 64 of red over the remaining 191 of blue.
    EXPECT_TRUE(shows(draw(), 110, 95, {64, 0, 191}));
    EXPECT_TRUE(shows(snapshot, 135, 135, blue));

    group.isVisible = false;
    EXPECT_TRUE(shows(draw(), 110, 95, blue));
}

TEST_P(Drawing, MovementOfNodesCamerasAndLinesIsDrawnBetweenTheLastTwoFrames) {
    Group& camera = newGroup(content);
    Node& dot = newCircle(camera, {100, 100}, 5, red);
    auto& line = make<Line>(content, Segment{{100, 200}, {100, 300}}, Stroke{blue, 6});
    frames(1);
    dot.setPosition({140, 100});
    // The second move within a frame replaces the first, but the drawing still starts from 100,
    // not from 140.
    dot.setPosition({200, 100});
    camera.setPosition({0, 40});
    line.setEnds({{200, 200}, {200, 300}});

    for (const int quarters : {0, 1, 4}) {
        draw(static_cast<float>(quarters) / 4);
        // At one quarter the dot has moved its own 25 units across and the camera's 10 down; the
        // line, outside the camera, moves across alone.
        EXPECT_TRUE(shows(snapshot, 100 + 25 * quarters, 100 + 10 * quarters, red));
        EXPECT_TRUE(shows(snapshot, 100 + 25 * quarters, 250, blue));
    }

    // Without a new move, this frame makes the last position the previous one too, so blend 0
    // shows the dot at rest.
    frames(1);
    EXPECT_TRUE(shows(draw(0), 200, 140, red)) << "at rest, it must not slide again";
}

TEST_P(Drawing, AFrameThatShowsWhatTheLastOneDidIsNotDrawnAgain) {
    Renderer& renderer = snapshot.renderer();
    // The result tells whether anything was drawn; even an empty stage counts the first time,
    // since nothing has been shown yet.
    EXPECT_TRUE(renderer.drawStage(engine.stage, 1));
    EXPECT_FALSE(renderer.drawStage(engine.stage, 1)) << "nor is a frame of nothing at all";
    Node& dot = newCircle(content, {100, 100}, 5, red);
    auto& line = make<Line>(content, Segment{{300, 100}, {300, 200}}, Stroke{blue, 6});
    EXPECT_TRUE(renderer.drawStage(engine.stage, 1));
    EXPECT_FALSE(renderer.drawStage(engine.stage, 1));
    EXPECT_TRUE(shows(snapshot, 100, 100, red)) << "what was drawn stays";

    frames(1);
    dot.setPosition({200, 100});
    EXPECT_TRUE(renderer.drawStage(engine.stage, 0.5F));
    EXPECT_TRUE(shows(snapshot, 150, 100, red));
    // No node has changed, but another blend puts the moving dot elsewhere, so the blend has to
    // count in the comparison.
    EXPECT_TRUE(renderer.drawStage(engine.stage, 1)) << "it moves on between frames";
    EXPECT_TRUE(shows(snapshot, 200, 100, red));
    EXPECT_TRUE(shows(snapshot, 150, 100, black));

    line.setEnds({{310, 100}, {310, 200}});
    EXPECT_TRUE(renderer.drawStage(engine.stage, 1));
    EXPECT_TRUE(shows(snapshot, 310, 150, blue));
    dot.setAlpha(0.5F);
    EXPECT_TRUE(renderer.drawStage(engine.stage, 1));
    EXPECT_FALSE(renderer.drawStage(engine.stage, 1));

    renderer.forgetShown();
    EXPECT_TRUE(renderer.drawStage(engine.stage, 1)) << "once the target has lost it";
    renderer.strokeLine({0, 0}, {10, 10}, 2, red);
    EXPECT_TRUE(renderer.drawStage(engine.stage, 1)) << "once something else was drawn over it";
}

TEST_P(Drawing, WhatChangesWhollyOutOfSightIsNoNewFrame) {
    struct Case {
        const char* what;
        Vec2 at;
        bool isSeen;
    };
    // The screen's right edge is at x = 480. A round picture turned 45 degrees reaches past it
    // with the corners of its box, but not with its pixels.
    const auto dot = [&](Vec2 at) -> Node& { return newCircle(content, at, 5, red); };
    const auto line = [&](Vec2 at) -> Node& {
        return make<Line>(content, Segment{at - Vec2{0, 20}, at + Vec2{0, 20}}, Stroke{blue, 4});
    };
    const auto plankton = [&](Vec2 at) -> Node& {
        Image& picture = newImage(content, "plankton_1.png", {.at = at});
        picture.setRotation(45);
        return picture;
    };
    // The dot's radius is 5: at 490 it starts at x = 485, unseen, and at 483 it reaches in to 478.
    // The line reaches 20 down from its centre and 2 more by its stroke, so from -25 it ends at
    // -3.
    for (const auto& [what, at, isSeen] : {
             Case{"dot", {490, 100}, false},
             Case{"dot", {483, 100}, true},
             Case{"line", {250, -25}, false},
             Case{"line", {250, -15}, true},
             Case{"plankton", {495, 100}, false},
             Case{"plankton", {485, 100}, true},
         }) {
        SCOPED_TRACE(std::string(what) + " at " + std::to_string(at.x) + ", " +
                     std::to_string(at.y));
        // Compared as text, since == on the plain pointers would compare addresses.
        Node& node = std::string_view(what) == "dot"    ? dot(at)
                     : std::string_view(what) == "line" ? line(at)
                                                        : plankton(at);
        Renderer& renderer = snapshot.renderer();
        // This result is not checked: the drawing sets the picture that the next two are compared
        // with.
        renderer.drawStage(engine.stage, 1);
        node.setAlpha(0.5F);
        EXPECT_EQ(renderer.drawStage(engine.stage, 1), isSeen);
        node.isVisible = false;
        EXPECT_EQ(renderer.drawStage(engine.stage, 1), isSeen);
        node.removeSelf();
    }
}

TEST_P(Drawing, DrawingOutsideAFrameKeepsToTheLastFramesClip) {
    Snapshot wide = picture(1400, 640);  // The stage's frames are clipped to x = 220 to 1180.
    Renderer& renderer = wide.renderer();
    const auto fillAll = [&] {
        const std::array<Vec2, 4> corners{Vec2{0, 0}, {1400, 0}, {1400, 640}, {0, 640}};
        renderer.fillConvex(corners, red);
    };
    renderer.drawStage(engine.stage, 1);
    // A view's clip takes in the whole window, unlike the stage's, so the fill reaches x = 1300.
    renderer.drawView(content, {}, blue);
    fillAll();
    EXPECT_TRUE(shows(wide, 1300, 320, red));

    renderer.drawStage(engine.stage, 1);
    fillAll();
    EXPECT_TRUE(shows(wide, 700, 320, red));
    EXPECT_TRUE(shows(wide, 1300, 320, black));
}

TEST_P(Drawing, ANewNodeAppearsInPlaceAndATurnTakesTheShortWay) {
    Node& needle =
        newRectangle(content, {100, 98, 150, 102}, {.fill = red, .anchor = anchor::left});
    needle.setRotation(350);
    frames(1);
    needle.setRotation(10);
    // Added after the frame, it has no earlier place to come from and must be drawn where it is,
    // even at blend 0.5.
    newCircle(content, {300, 200}, 5, blue);

    draw(0.5F);
    // Half way from 350 to 10 is 0 by the short way, where the needle lies along y = 100; the long
    // way would point it left, at 180. At either end it passes this pixel about 7 units away, with
    // a half width of 2.
    EXPECT_TRUE(shows(snapshot, 140, 100, red));
    EXPECT_TRUE(shows(snapshot, 300, 200, blue));
}

TEST_P(Drawing, TextFillsItsBoxAtEveryResolution) {
    engine.stage.fonts.add("font", displayFontFile());
    const Box box =
        newText(content, "HHHH", {100, 100}, {.font = "font", .size = 40, .colour = red}).bounds();
    for (const int scale : {1, 3}) {
        Snapshot window = picture(480 * scale, 320 * scale);
        window.renderer().drawStage(engine.stage, 1);
        std::vector<int> inked;
        for (int x = 0; x < 200 * scale; ++x) {
            // Pixels are turned back into units, so both scales are held to the same box.
            if (shows(window, x, 100 * scale, red)) inked.push_back(x / scale);
        }
        ASSERT_FALSE(inked.empty());
        EXPECT_NEAR(inked.front(), box.left, 5);
        EXPECT_NEAR(inked.back(), box.right, 5);
    }
}

TEST_P(Drawing, TextWithNoWidthInATinyWindowIsLeftOut) {
    engine.stage.fonts.add("font", displayFontFile());
    newText(content, " ", {240, 50}, {.font = "font", .size = 25});
    newText(content, "HHHH", {240, 160}, {.font = "font", .size = 40, .colour = red});
    for (const auto& [width, height] : {std::pair{1, 1}, {80, 53}, {3, 500}}) {
        Snapshot tiny = picture(width, height);
        EXPECT_NO_THROW(tiny.renderer().drawStage(engine.stage, 1)) << width << " x " << height;
    }
    // After the tiny windows, the same nodes must still draw their text at the normal size.
    Snapshot& window = draw();
    int inked = 0;
    for (int x = 140; x < 340; ++x) inked += shows(window, x, 160, red) ? 1 : 0;
    EXPECT_GT(inked, 20);
}

}  // namespace
}  // namespace gullywump
