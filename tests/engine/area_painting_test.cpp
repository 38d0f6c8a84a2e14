/*
 * Checks that painting only part of a canvas gives, pixel for pixel, what painting all of it
 * gives. Helpers make canvases and textured pictures and count the pixels that differ. Hand-made
 * scenes are gathered into one DrawList for an earlier frame and one for a later; the later list
 * finds its changes against the earlier, a ChangedArea collects them, and painting within that
 * area must turn the earlier canvas into the later. Further tests put frames of the running game
 * through Renderer in the same way, and compare its output with wide lanes allowed and forbidden.
 */
#include <gmock/gmock.h>

#include <cstring>
#include <functional>
#include <variant>

#include "app/scene_names.h"
#include "engine/display/banded_painting.h"
#include "engine/display/changed_area.h"
#include "engine/display/draw_list.h"
#include "engine/display/image.h"
#include "engine/display/opaque_hull.h"
#include "engine/display/painted_beneath.h"
#include "engine/display/painter.h"
#include "engine/display/renderer.h"
#include "engine/display/wide_lanes.h"
#include "tests/support/test_game.h"

namespace gullywump {
namespace {

// The three channels differ, so that a mixed-up order would show; read back as a pixel it is
// 0xC8B478.
constexpr Colour sand{200, 180, 120};

SdlPointer<SDL_Surface> canvas(int width, int height) {
    return require(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888),
                   "no canvas");
}

// The pitch counts bytes and a pixel takes four, hence the division. The mask drops the top byte,
// which holds no colour in the canvas's format, so that only red, green and blue are compared.
std::uint32_t pixelAt(const SDL_Surface& pixels, int x, int y) {
    return static_cast<const std::uint32_t*>(pixels.pixels)[y * pixels.pitch / 4 + x] & 0xFFFFFF;
}

/// Texels that differ from their neighbours in every channel and in opacity, so that a sample
/// taken a step off its place shows.
SdlPointer<SDL_Surface> texels(int width, int height) {
    auto picture =
        require(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888),
                "no texels");
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Runs from 80 to 255, so that each texel leaves some mark. At (1, 0) it is 80 + 53 =
            // 133, beside 80 at (0, 0).
            const auto alpha = static_cast<std::uint32_t>(80 + (x * 53 + y * 31) % 176);
            static_cast<std::uint32_t*>(picture->pixels)[y * picture->pitch / 4 + x] =
                alpha << 24 | (x * 41 + y * 7) % 256 << 16 | (y * 29 + x * 3) % 256 << 8 |
                (x * y * 13) % 256;
        }
    }
    return picture;
}

/// The pixels of `found` that differ from `wanted` within `within`, and those outside it that
/// differ from `untouched`.
long differences(const SDL_Surface& found, const SDL_Surface& wanted, const SDL_Rect& within,
                 const SDL_Surface& untouched) {
    // A caller that wants the whole canvas compared passes a rectangle covering it and the wanted
    // picture again as the untouched one, which then plays no part.
    long count = 0;
    for (int y = 0; y < found.h; ++y) {
        for (int x = 0; x < found.w; ++x) {
            const SDL_Point point{x, y};
            // The right and bottom edges of the rectangle are outside it: a clip from column 301
            // of width 97 ends with column 397.
            const SDL_Surface& meant = SDL_PointInRect(&point, &within) ? wanted : untouched;
            count += pixelAt(found, x, y) != pixelAt(meant, x, y) ? 1 : 0;
        }
    }
    return count;
}

// The first corner lies left of the canvas, and colour and opacity both differ from corner to
// corner, so a clip that shifted the blending between them would change pixels.
const SDL_Vertex tinted[] = {{{-40.3F, 12.2F}, {255, 20, 90, 255}},
                             {{590.6F, 31.7F}, {10, 240, 60, 200}},
                             {{220.1F, 187.4F}, {40, 70, 250, 120}}};

TEST(AreaPainting, ClippingColumnsChangesNoPixelWithinTheClip) {
    const auto picture = texels(61, 23);
    // The placing is copied into the returned function because these parameters are gone by the
    // time it runs. The texels are only referred to, and live until the test ends.
    const auto paintPicture = [&](SDL_FRect place, float degrees, bool isSharp) {
        return [=, &picture](Painter& painter) {
            painter.picture(*picture, true, place, degrees, white, isSharp);
        };
    };
    const std::pair<const char*, std::function<void(Painter&)>> drawings[] = {
        {"scaled", paintPicture({12.4F, 9.7F, 587.3F, 141.9F}, 0, false)},
        {"scaled from beyond the left edge",
         paintPicture({-80.6F, 9.7F, 587.3F, 141.9F}, 0, false)},
        {"turned", paintPicture({60.2F, 30.9F, 480.5F, 120.3F}, 23, false)},
        {"half turned", paintPicture({12.4F, 9.7F, 587.3F, 141.9F}, 180, false)},
        {"scaled sharp", paintPicture({12.4F, 9.7F, 587.3F, 141.9F}, 0, true)},
        {"triangle", [](Painter& painter) { painter.triangles(tinted, {}); }},
    };
    // From a column within a stretch, and a rectangle in the middle of the canvas.
    const SDL_Rect clips[] = {{301, 0, 339, 200}, {37, 0, 603, 200}, {301, 40, 97, 60}};
    // Each drawing is painted twice, unclipped and clipped, and a third canvas with the background
    // alone tells what must be found outside the clip.
    for (const auto& [name, paint] : drawings) {
        for (const SDL_Rect& clip : clips) {
            SCOPED_TRACE(testing::Message()
                         << name << ", clipped from " << clip.x << ", " << clip.y);
            const auto untouched = canvas(640, 200);
            Painter(*untouched).fill(sand);
            const auto whole = canvas(640, 200);
            Painter wholly(*whole);
            wholly.fill(sand);
            paint(wholly);
            const auto clipped = canvas(640, 200);
            Painter inPart(*clipped);
            // The background is filled before the clip is set. In the other order everything
            // outside the clip would lack the sand colour and count as different.
            inPart.fill(sand);
            inPart.clip(&clip);
            paint(inPart);
            EXPECT_EQ(differences(*clipped, *whole, clip, *untouched), 0);
        }
    }
}

// Two limits act together here. The painter has rows 10 to 29 and the clip allows rows 5 to 44,
// which even runs past the 40 rows of the canvas, so black may appear in rows 10 to 29 and columns
// 20 to 29 alone.
TEST(AreaPainting, FillKeepsToTheClipAndTheRows) {
    const auto pixels = canvas(50, 40);
    Painter(*pixels).fill(sand);
    Painter band(*pixels, 10, 30);
    const SDL_Rect clip{20, 5, 10, 40};
    band.clip(&clip);
    band.fill(black);
    for (int y = 0; y < pixels->h; ++y) {
        for (int x = 0; x < pixels->w; ++x) {
            const bool isInside = x >= 20 && x < 30 && y >= 10 && y < 30;
            // Stops at the first wrong pixel, since a wrong edge would otherwise report a whole
            // row or column of them.
            ASSERT_EQ(pixelAt(*pixels, x, y), isInside ? 0U : 0xC8B478U) << x << ", " << y;
        }
    }
}

/// What a frame draws, in order.
struct Picture {
    SDL_FRect place;
    float degrees = 0;
    bool isSharp = false;
    int texels = 0;  ///< Which of the frames' pictures: the first is 31 by 19.
    std::uint8_t alpha = 255;
};
struct Shape {
    Vec2 at;
    Colour colour;
    float reach = 9;  ///< From its middle to its sides.
};
/// A rectangle of one opaque colour, as the letterbox's bars are.
struct Bar {
    SDL_FRect place;
    Colour colour;
};
using Entry = std::variant<Picture, Shape, Bar>;

constexpr SDL_Rect screen{0, 0, 400, 300};

// Turns entries into draw lists. The lists are given pointers to the pictures held here and are
// painted after gathering, so a Frames has to outlive their use. Both frames of a comparison are
// gathered by the same one, so that an unchanged picture is handed over with the same pointer and
// number each time.
class Frames {
public:
    Frames() {
        // Gives 31 by 19 texels for the first and 48 by 24 for the second; Picture::texels is the
        // index into these two.
        for (int i = 0; i < 2; ++i) pictures_.push_back(texels(31 + 17 * i, 19 + 5 * i));
    }

    void gather(DrawList& list, const std::vector<Entry>& entries) const {
        list.begin(sand, &screen);
        for (const Entry& entry : entries) {
            if (const auto* picture = std::get_if<Picture>(&entry)) {
                const auto which = static_cast<std::size_t>(picture->texels);
                const SDL_Surface& texels = *pictures_[which];
                // None of the texels is wholly transparent.
                const Size size{static_cast<float>(texels.w), static_cast<float>(texels.h)};
                // The number 1 + texels tells the two pictures apart as 1 and 2. The hull is taken
                // over the picture's full size and then placed and turned exactly as the picture
                // is, so the box given to the list follows from the same place and angle.
                list.picture(
                    {nullptr, &texels, true, 1 + picture->texels}, picture->place, picture->degrees,
                    {255, 255, 255, picture->alpha}, picture->isSharp,
                    OpaqueHull::whole(size).boxOnceDrawn(size, picture->place, picture->degrees));
                continue;
            }
            if (const auto* bar = std::get_if<Bar>(&entry)) {
                const auto [corners, triangles, first] = list.shape(4, 6);
                const auto& [x, y, w, h] = bar->place;
                const SDL_Color colour{bar->colour.red, bar->colour.green, bar->colour.blue,
                                       bar->colour.alpha};
                // The corners go round the rectangle in order, which the triangle indices below
                // depend on.
                const SDL_FPoint round[] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
                for (int i = 0; i < 4; ++i) corners[i] = {round[i], colour, {}};
                // Corner numbers count from the start of the list and not of this shape, hence the
                // offset. With first at 5 the indices are 5, 6, 7 and 5, 7, 8: two triangles that
                // share the diagonal.
                for (int i = 0; i < 6; ++i) triangles[i] = first + std::array{0, 1, 2, 0, 2, 3}[i];
                continue;
            }
            // A square of four triangles with its colour in the middle.
            const auto& [at, colour, reach] = std::get<Shape>(entry);
            // Five corners, the middle and four around it, and three indices for each of the four
            // triangles.
            const auto [corners, triangles, first] = list.shape(5, 12);
            const SDL_Color mid{colour.red, colour.green, colour.blue, 255};
            // The channels are moved round by one and the opacity lowered, so the colour changes
            // across each triangle: {250, 40, 40} in the middle becomes {40, 250, 40} at 90 on the
            // edge.
            const SDL_Color edge{colour.blue, colour.red, colour.green, 90};
            corners[0] = {{at.x, at.y}, mid, {}};
            const Vec2 around[] = {
                {-reach, -reach}, {reach, -reach}, {reach, reach}, {-reach, reach}};
            for (int i = 0; i < 4; ++i) {
                corners[i + 1] = {{at.x + around[i].x, at.y + around[i].y}, edge, {}};
                triangles[3 * i] = first;
                triangles[3 * i + 1] = first + 1 + i;
                // The remainder closes the ring: the last triangle, with i at 3, joins corner 4
                // back to corner 1.
                triangles[3 * i + 2] = first + 1 + (i + 1) % 4;
            }
        }
    }

private:
    std::vector<SdlPointer<SDL_Surface>> pictures_;
};

// The tests change entries by index, so the order matters: 0 is a picture that covers the whole
// screen, 1 a turned picture, 2 to 4 the shapes, 5 a sharp picture at its own size. Anything in
// `more` is drawn last, from index 6 on. The shapes are 18 pixels across and 30 columns apart, so
// they don't overlap one another.
std::vector<Entry> scenery(std::vector<Entry> more = {}) {
    std::vector<Entry> entries{Picture{{-20.5F, -10.25F, 440.5F, 330.75F}, 0, false, 1},
                               Picture{{50.3F, 40.6F, 121.7F, 93.2F}, 17},
                               Shape{{200, 150}, {250, 40, 40}},
                               Shape{{230, 160}, {40, 250, 40}},
                               Shape{{260, 170}, {40, 40, 250}},
                               Picture{{300, 200, 31, 19}, 0, true}};
    entries.insert(entries.end(), more.begin(), more.end());
    return entries;
}

TEST(AreaPainting, AFramePaintedByAreasIsTheFramePaintedWhole) {
    // What the search for changes should end in: no part at all, some parts, or the verdict that
    // the whole screen is to be repainted.
    enum Kind { none, parts, whole };
    struct Case {
        const char* name;
        std::vector<Entry> before;
        std::vector<Entry> after;
        Kind kind;
    };
    auto movedShape = scenery();
    movedShape[3] = Shape{{234, 158}, {40, 250, 40}};
    auto grownShape = scenery();
    grownShape[2] = Shape{{200, 150}, {250, 40, 40}, 12};
    auto turned = scenery();
    turned[1] = Picture{{50.3F, 40.6F, 121.7F, 93.2F}, 18};
    auto swapped = scenery();
    std::swap(swapped[2], swapped[3]);
    // The bar begins at column 236.3. The shape spans columns 221 to 239 before and 225 to 243
    // after, so part of its change stays in sight to the left of the bar.
    auto barredShape = scenery({Bar{{236.3F, 0, 60, 300}, black}});
    barredShape[3] = Shape{{234, 158}, {40, 250, 40}};
    // This bar reaches from 190.6 to 280.6 and so covers the shape both before and after its move.
    auto hiddenShape = scenery({Bar{{190.6F, 0, 90, 300}, black}});
    hiddenShape[3] = Shape{{234, 158}, {40, 250, 40}};
    // Works on a copy and changes the last entry, which has to be a Bar: std::get throws for
    // another kind. With 254 in place of 255 the bar lets a trace of what is beneath it through.
    const auto see = [](std::vector<Entry> entries, std::uint8_t alpha) {
        std::get<Bar>(entries.back()).colour.alpha = alpha;
        return entries;
    };
    // The picture that covers the screen moves along with the rest, so the change is as large as
    // the screen.
    auto panned = scenery();
    for (Entry& entry : panned) {
        if (auto* picture = std::get_if<Picture>(&entry)) picture->place.x += 3;
        if (auto* shape = std::get_if<Shape>(&entry)) shape->at.x += 3;
    }
    // Beyond the edge means past column 400: the shape at 430 spans 421 to 439 and the one at 440
    // spans 431 to 449, so neither puts a pixel on the screen and nothing needs painting.
    const Case cases[] = {
        {"the same", scenery(), scenery(), none},
        {"a shape among still ones moves", scenery(), movedShape, parts},
        {"a shape before the others grows", scenery(), grownShape, parts},
        {"a picture comes", scenery(), scenery({Picture{{147.5F, 96.1F, 48.4F, 29.3F}, 33}}),
         parts},
        {"a picture goes", scenery({Picture{{147.5F, 96.1F, 48.4F, 29.3F}, 33}}), scenery(), parts},
        {"a picture turns", scenery(), turned, parts},
        {"two shapes change places in the order", scenery(), swapped, parts},
        {"a change beyond the edge", scenery({Shape{{430, 150}, {90, 90, 90}}}),
         scenery({Shape{{440, 150}, {90, 90, 90}}}), none},
        {"everything moves", scenery(), panned, whole},
        {"a shape moves half beneath a bar over it", scenery({Bar{{236.3F, 0, 60, 300}, black}}),
         barredShape, parts},
        {"a shape moves wholly beneath a bar over it", scenery({Bar{{190.6F, 0, 90, 300}, black}}),
         hiddenShape, none},
        {"a shape moves beneath a bar that is not opaque",
         scenery({Bar{{190.6F, 0, 90, 300}, {0, 0, 0, 254}}}), see(hiddenShape, 254), parts},
        {"a shape moves over a bar", scenery({Bar{{190.6F, 0, 90, 300}, black}, movedShape[3]}),
         scenery({Bar{{190.6F, 0, 90, 300}, black}, Shape{{238, 158}, {40, 250, 40}}}), parts},
    };
    const Frames frames;
    // For each case the later frame is painted whole on one canvas. The other gets the earlier
    // frame and then only the changes, and the two must agree.
    for (const Case& each : cases) {
        // One band, and bands whose edges cut the changes.
        for (const int bands : {1, 7}) {
            SCOPED_TRACE(testing::Message() << each.name << ", in " << bands << " bands");
            DrawList before;
            DrawList after;
            frames.gather(before, each.before);
            frames.gather(after, each.after);
            const auto wanted = canvas(screen.w, screen.h);
            Painter painter(*wanted);
            after.paintUnsent(painter);

            const auto found = canvas(screen.w, screen.h);
            Painter(*found).fill(sand);
            BandedPainting painting(bands);
            // The earlier frame has to be on the canvas first. Whatever the partial painting
            // leaves out keeps these old pixels, and that is how a missed change is caught.
            painting(*found, [&](Painter& band) { before.paintUnsent(band); });
            ChangedArea area;
            // The area is set to the screen before changes are sought. The second argument is half
            // of its pixels, 60,000 of 120,000.
            area.reset(screen, screen.w * screen.h / 2);
            after.findChanges(before, area);
            // Asks isWhole first, because an area that has become whole is to be told apart from
            // one with no parts, whatever its list holds.
            EXPECT_EQ(area.isWhole() ? whole : area.parts().empty() ? none : parts, each.kind);
            if (area.isWhole()) {
                painting(*found, [&](Painter& band) { after.paintUnsent(band); });
            } else {
                // Also runs when nothing changed. The area then has no parts, and the earlier
                // frame must already look like the later one.
                painting(*found, [&](Painter& band) { after.paintWithin(band, area); });
            }
            EXPECT_EQ(differences(*found, *wanted, screen, *wanted), 0);
        }
    }
}

// Equal pixels alone would not show that too much was repainted, so here the area itself is
// compared with a rectangle worked out by hand.
TEST(AreaPainting, OnlyTheAreaOfWhatChangedIsRepainted) {
    auto moved = scenery();
    moved[3] = Shape{{234, 158}, {40, 250, 40}};
    // Before the other shapes, so that all their corners come later in the list.
    auto added = scenery();
    added.insert(added.begin() + 2, Shape{{100, 250}, {90, 90, 90}});
    // Over the moving shape's right side, from column 237 on, less a pixel to spare.
    const auto barred = scenery({Bar{{235.6F, 0, 60, 300}, black}});
    auto movedBeneath = barred;
    movedBeneath[3] = moved[3];
    // In the first case the shape's middle goes from (230, 160) to (234, 158), which gives a part
    // from (220, 148), 24 wide and 22 high. Beneath the bar the same part is cut to 237 - 220 = 17
    // columns.
    const std::tuple<const char*, std::vector<Entry>, std::vector<Entry>, SDL_Rect> cases[] = {
        // The square, 18 pixels across, where it was and where it is, and a pixel round.
        {"a shape among still ones moves",
         scenery(),
         moved,
         {230 - 9 - 1, 158 - 9 - 1, 4 + 18 + 2, 2 + 18 + 2}},
        {"a shape comes before others",
         scenery(),
         added,
         {100 - 9 - 1, 250 - 9 - 1, 18 + 2, 18 + 2}},
        {"a shape moves beneath a bar over it",
         barred,
         movedBeneath,
         {230 - 9 - 1, 158 - 9 - 1, 237 - (230 - 9 - 1), 2 + 18 + 2}},
    };
    const Frames frames;
    for (const auto& [name, earlier, after, changed] : cases) {
        SCOPED_TRACE(name);
        DrawList before;
        DrawList now;
        frames.gather(before, earlier);
        frames.gather(now, after);
        ChangedArea area;
        area.reset(screen, screen.w * screen.h / 2);
        now.findChanges(before, area);
        // Has to stop the case when it fails, as the first part is read next and an empty list has
        // none.
        ASSERT_EQ(area.parts().size(), 1U);
        const SDL_Rect& part = area.parts()[0];
        EXPECT_TRUE(SDL_RectEquals(&part, &changed))
            << part.x << ", " << part.y << ", " << part.w << " by " << part.h;
    }
}

TEST(AreaPainting, WhatLiesBeneathAPulsingPictureIsKeptOnlyWhileItStaysTheSame) {
    // A picture over the shapes fades to and fro, as a sculpture's outline does through a pause,
    // while now and then something beneath it, or elsewhere, changes too.
    const auto frame = [](int number) {
        // The opacity rises by 7 a frame from 60 to 116 and falls back to 60 at every ninth frame,
        // so it differs between any two frames in a row and the picture's part always needs
        // repainting.
        auto entries = scenery({Picture{{180.2F, 130.7F, 110.6F, 61.3F},
                                        -90,
                                        false,
                                        1,
                                        static_cast<std::uint8_t>(60 + 7 * (number % 9))}});
        if (number >= 4) entries[3] = Shape{{232, 161}, {40, 250, 40}};      // Beneath it.
        if (number >= 6) entries[5] = Picture{{310, 205, 31, 19}, 0, true};  // Elsewhere.
        // Comes after the changes by index, because it shifts every later entry up by one. The
        // large shape is there for frame 8 alone, so frame 9 has to remove it again.
        if (number == 8) entries.insert(entries.begin() + 1, Shape{{240, 150}, {9, 9, 9}, 30});
        if (number == 10) entries.pop_back();  // The picture goes, and so does its part.
        return entries;
    };
    const Frames frames;
    DrawList shown;
    frames.gather(shown, frame(0));
    const auto found = canvas(screen.w, screen.h);
    Painter painter(*found);
    shown.paintUnsent(painter);
    // Lives across all the frames, unlike the area, so that what it keeps from one frame can be
    // used, or wrongly used, in the next.
    PaintedBeneath beneath;
    for (int number = 1; number <= 14; ++number) {
        SCOPED_TRACE(testing::Message() << "frame " << number);
        DrawList next;
        frames.gather(next, frame(number));
        ChangedArea area;
        area.reset(screen, screen.w * screen.h / 2);
        next.findChanges(shown, area);
        // A whole repaint would not go through paintWithin with a kept background, and the test
        // would prove nothing.
        ASSERT_FALSE(area.isWhole());
        // Comes before the painting, so that `beneath` knows this frame's parts when paintWithin
        // is handed it.
        beneath.keepOnly(area.parts());
        next.paintWithin(painter, area, &beneath);

        const auto wanted = canvas(screen.w, screen.h);
        Painter wholly(*wanted);
        next.paintUnsent(wholly);
        // The same canvas goes on from frame to frame, so a stale background shows here in the
        // frame where it was used.
        EXPECT_EQ(differences(*found, *wanted, screen, *wanted), 0);
        // The frame just painted becomes the one that the next is compared with; it must match
        // what is on the canvas.
        std::swap(shown, next);
    }
}

/// Two painted canvases of the real game: one repainted only where a frame changes, the other
/// repainted whole each frame.
struct TwoCanvases {
    TwoCanvases(int width, int height, int bands)
        : byAreas(canvas(width, height)), wholly(canvas(width, height)),
          areaPainter(*byAreas, bands), wholePainter(*wholly, bands) {}

    /// The differing pixels of the next frame drawn on both.
    long drawAndCompare(const Stage& stage, float blend) {
        areaPainter.drawStage(stage, blend);
        // Makes this renderer paint everything anew, so that its canvas can serve as the measure
        // for the other.
        wholePainter.forgetShown();
        wholePainter.drawStage(stage, blend);
        return differences(*byAreas, *wholly, {0, 0, byAreas->w, byAreas->h}, *wholly);
    }

    // Both canvases are declared before the renderers that are built on them: members are made in
    // this order and destroyed in the reverse.
    SdlPointer<SDL_Surface> byAreas;
    SdlPointer<SDL_Surface> wholly;
    Renderer areaPainter;
    Renderer wholePainter;
};

TEST(AreaPainting, TheGamesFramesPaintedByAreasAreThoseRepaintedWhole) {
    TestGame game;
    game.scene(jobSiteScene(8));
    game.frames(framesPerSecond);
    // A window wider than the screen, so that there are black bars, in bands of rows.
    TwoCanvases page(1000, 600, 5);
    for (int frame = 0; frame < 40; ++frame) {
        // The game steps on even frames only, drawn at a blend of 0.5; the odd frame after it
        // draws the same step at 1. So changes that come from the blend alone are covered too.
        if (frame % 2 == 0) game.frames(1);
        ASSERT_EQ(page.drawAndCompare(game.game.engine.stage, frame % 2 == 0 ? 0.5F : 1), 0)
            << "frame " << frame;
    }
    // A crab walks, and little else moves.
    EXPECT_LT(page.areaPainter.pixelsPainted(), page.wholePainter.pixelsPainted() / 5);

    game.scene(levelScene(8, 4));
    TwoCanvases level(700, 500, 1);
    for (int frame = 0; frame < 60; ++frame) {
        // Touches alternate between the two sides: x is 20 at frames 0 and 40, and 460 at frame
        // 20.
        if (frame % 20 == 0) game.touch(Phase::began, {frame % 40 == 0 ? 20.0F : 460.0F, 120});
        game.frames(1);
        ASSERT_EQ(level.drawAndCompare(game.game.engine.stage, 1), 0) << "frame " << frame;
    }
}

TEST(AreaPainting, TheGamesFramesPaintedInWiderLanesAreThosePaintedInPairs) {
    if (!painting::hasWideLanes()) GTEST_SKIP() << "the processor has no wider lanes";
    // The busiest level played, and the pages where the most moves, full screen in bands and in
    // a window with bars: every picture the game paints, turned, scaled, tinted and clipped.
    TestGame game;
    for (const std::string& scene :
         {levelScene(8, 4), std::string(closingScene), jobSiteScene(5)}) {
        SCOPED_TRACE(scene);
        game.scene(scene);
        for (int frame = 0; frame < 60; ++frame) {
            if (frame % 30 == 0) game.touch(Phase::began, {frame % 60 == 0 ? 20.0F : 460.0F, 120});
            game.frames(1);
        }
        for (const auto& [width, height, bands] : {std::tuple{1920, 1080, 4}, {1000, 700, 1}}) {
            const auto wide = canvas(width, height);
            const auto pairs = canvas(width, height);
            // A new renderer for each canvas has shown nothing before, so each drawing is of the
            // full frame.
            Renderer(*wide, bands).drawStage(game.game.engine.stage, 0.5F);
            painting::allowWideLanes(false);
            Renderer(*pairs, bands).drawStage(game.game.engine.stage, 0.5F);
            // The switch outlasts the renderers, so it is set back before anything else is
            // painted. Otherwise the next size would compare pairs with pairs.
            painting::allowWideLanes(true);
            // Compares every byte of the rows, which is stricter than pixelAt: the byte without
            // colour counts as well. The canvases have the same size and format.
            EXPECT_EQ(std::memcmp(wide->pixels, pairs->pixels, wide->pitch * wide->h), 0)
                << width << " x " << height;
        }
    }
}

TEST(AreaPainting, AChangeOfOverAMillionPixelsIsPaintedInBandsAsWhenRepaintedWhole) {
    TestGame game;
    game.scene(jobSiteScene(5));
    game.frames(framesPerSecond);
    const Stage& stage = game.game.engine.stage;
    // Opaque and over two fifths of the screen, so that where it was and where it is make a
    // change of over a million pixels, and yet less than half of the canvas.
    Image& board =
        newImage(game.game.engine.stage, "back_blue.jpg",
                 {.at = screenArea.centre(),
                  .size = Size{0.6F * screenArea.size().width, 0.7F * screenArea.size().height}});
    TwoCanvases page(2000, 1300, 4);
    // The first drawing has no earlier frame to go by; the frames counted below start from it.
    ASSERT_EQ(page.drawAndCompare(stage, 1), 0);
    for (int frame = 1; frame <= 4; ++frame) {
        board.setPosition(board.position() + Vec2{1, 0});
        game.frames(1);
        // The count runs on over all frames, so the share of one frame is the difference before
        // and after it.
        const long before = page.areaPainter.pixelsPainted();
        ASSERT_EQ(page.drawAndCompare(stage, 1), 0) << "frame " << frame;
        const long painted = page.areaPainter.pixelsPainted() - before;
        EXPECT_GT(painted, 1'000'000) << "frame " << frame;
        // Half of the canvas is 1,300,000 pixels; staying below it shows that the change was
        // painted in parts and not by a whole repaint.
        EXPECT_LT(painted, 2000 * 1300 / 2) << "frame " << frame;
    }
    // Gone, and then the seeds and stones that settle are painted in parts again.
    board.removeSelf();
    // Again mixes steps drawn half way with steps drawn at their end, now without the large
    // picture.
    for (int frame = 0; frame < 30; ++frame) {
        game.frames(1);
        ASSERT_EQ(page.drawAndCompare(stage, frame % 2 == 0 ? 0.5F : 1), 0) << "frame " << frame;
    }
}

}  // namespace
}  // namespace gullywump
