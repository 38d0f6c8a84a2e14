/*
 * Plays levels frame by frame to check when and where their captions show, then reads caption
 * files directly. One suite leaves the hero alone and compares a written log of every caption with
 * the expected one. The other steers him about and gathers faults into a map, so that one run
 * reports them all. The file tests start from one sound text and spoil it in one place at a time.
 * The last test covers labels fixed in the world, which belong to a level's settings.
 */
#include "level/caption_scripts.h"

#include <fstream>
#include <map>
#include <set>

#include "play/floating_text.h"
#include "tests/support/data_faults.h"
#include "tests/support/shortcuts.h"

namespace gullywump {
namespace {

using namespace shortcuts;
using namespace testing;

// In captions, "100<3 200>3" stands for three lines fully opaque from frame 100 at the hero's
// left, then three more from frame 200 at his right.
struct Lesson {
    std::string level;
    /// Each caption as its frame, its side of the hero (< > ^ v) and its number of lines.
    std::string captions;
};

class Captions : public TestWithParam<Lesson> {};

// The longer axis decides, so {-125, 0} gives '<' and {0, 100} gives 'v', as y grows downwards.
// Offsets of equal length count as vertical, and no offset at all gives 'v'.
char sideOf(Vec2 offset) {
    if (std::abs(offset.x) > std::abs(offset.y)) return offset.x < 0 ? '<' : '>';
    return offset.y < 0 ? '^' : 'v';
}

TEST_P(Captions, ComeOnTimeAndOnTheScreenBesideTheHero) {
    TestGame game;
    game.scene(GetParam().level);
    clearAway(game, {ActorType::starfish});  // A seed that it lays could take a caption's frame.

    std::string seen;
    Handle<GameObject> latest;
    for (int frame = 1; frame <= 1500; ++frame) {
        game.frames(1);
        GameObject* caption = nullptr;
        // The search runs on past a match, so where two captions stand at once, the later in the
        // screen's order is taken.
        for (GameObject& object : game.screen().objects()) {
            if (object.ID == "paragraph") caption = &object;
        }
        // A caption is logged once, on the first frame that finds it fully opaque. While it fades
        // in it is passed over without becoming the latest, so that it is looked at again on the
        // next frame.
        if (caption == nullptr || caption == latest.get() || caption->alpha() < 1) continue;
        latest = *caption;
        seen += std::to_string(frame) + sideOf(caption->position() - game.hero().position()) +
                std::to_string(caption->children().size()) + ' ';

        // Wherever in the camera's box he may be by then, and where he is if left alone.
        const Box box = caption->bounds().grownBy(-1);  // Less the air beside the letters.
        // The first two points are opposite corners of the camera's box. A caption keeps its place
        // in the world, so its left edge lies furthest left on the screen with the hero at x 220
        // and its right edge furthest right with him at 280; if both corners pass, so does every
        // point between.
        for (const Vec2 hero : {Vec2{220, 130}, Vec2{280, 180}, game.hero().screenPosition()}) {
            const Vec2 toScreen = hero - game.hero().position();
            EXPECT_GE(box.left + toScreen.x, 0) << "frame " << frame;
            EXPECT_LE(box.right + toScreen.x, 480) << "frame " << frame;
            EXPECT_GE(box.top + toScreen.y, 0) << "frame " << frame;
            EXPECT_LE(box.bottom + toScreen.y, 320) << "frame " << frame;
        }
        EXPECT_FALSE(box.touches(Box::around(game.hero().position(), {50, 50}))) << frame;
    }
    // Each entry in the log ends with a space, the last one too, so the expected text needs one
    // more.
    EXPECT_EQ(seen, GetParam().captions + ' ');
}

INSTANTIATE_TEST_SUITE_P(
    , Captions,
    Values(Lesson{"scn_level1_1",
                  "2>5 100<3 200>3 400<3 450>4 600<2 650>4 700<3 800>4 1200<3 1300>4 1500<1"},
           Lesson{"scn_level1_5", "2>2 100<2"},
           Lesson{"scn_level1_8", "2>2 100<2 200<2 400<3 450>3 500<2"},
           Lesson{"scn_level1_test", "2>2 100<2 200^2 250>3 300<2 350v2 450>2 600<4"},
           Lesson{"scn_level2_1", "2<2 100>2 200<2 400<3 450>2"},
           Lesson{"scn_level3_1", "2<2 75>3 150<3 225>5 300<5 400<3"},
           Lesson{"scn_level8_1", "2<2 75>3"}),
    [](const auto& each) { return each.param.level; });

/// A level with captions, and how often the finger changes sides of the screen: never, with 0.
using Outing = std::tuple<const char*, int>;

class CaptionsInPlay : public TestWithParam<Outing> {};

TEST_P(CaptionsInPlay, NeverStandOverEachOtherAndComeUpWhollyOnTheScreen) {
    const auto [level, framesEachWay] = GetParam();
    TestGame game;
    game.scene(level);
    clearAway(game, {ActorType::starfish});

    std::set<std::vector<std::string>> seen;
    std::map<std::string, int> faults;  // With the frame on which each first shows.
    // try_emplace leaves an entry that is already there, so a fault that lasts many frames keeps
    // its first frame.
    const auto fault = [&](const std::string& what, int frame) { faults.try_emplace(what, frame); };
    for (int frame = 1; frame <= 1700; ++frame) {
        // With 40, touches fall on frames 1, 41, 81 and so on: 1 / 40 is even and goes left, 41 /
        // 40 is odd and goes right. The test for 0 must come first, since the remainder by zero is
        // undefined.
        if (framesEachWay > 0 && frame % framesEachWay == 1) {
            const bool toTheLeft = frame / framesEachWay % 2 == 0;
            game.touch(Phase::began, {toTheLeft ? 40.0F : 440.0F, 160});
        }
        game.frames(1);

        std::vector<TextOnShow> captions = floatingTextsOnShow(game.screen());
        std::erase_if(captions, [](const TextOnShow& each) { return !each.isCaption; });
        for (const TextOnShow& caption : captions) {
            const Box& box = caption.box;
            const bool isOnScreen = screenArea.contains({box.left, box.top}) &&
                                    screenArea.contains({box.right, box.bottom});
            // The insertion stands first so that every text is recorded, on the screen or off it.
            // It succeeds once for each text, so a caption is judged only as it comes up and may
            // leave the screen later as the hero swims away.
            if (seen.insert(caption.lines).second && !isOnScreen) {
                fault(caption.lines[0] + " comes up off the screen", frame);
            }
        }
        for (std::size_t i = 0; i < captions.size(); ++i) {
            for (std::size_t j = i + 1; j < captions.size(); ++j) {
                if (captions[i].box.touches(captions[j].box)) {
                    fault(captions[j].lines[0] + " stands over " + captions[i].lines[0], frame);
                }
            }
        }
    }
    EXPECT_THAT(faults, IsEmpty());
    // Captions are told apart by their lines alone, so two in one level with the same words would
    // count as one here and fail the test.
    EXPECT_EQ(seen.size(), game.level()->setup.captions.size());
}

// Gives names such as scn_level1_1_HeroStill and scn_level1_1_ToAndFroBy40; GoogleTest needs them
// to be unique within the suite.
std::string nameOf(const TestParamInfo<Outing>& each) {
    const auto [level, framesEachWay] = each.param;
    return std::string(level) +
           (framesEachWay == 0 ? "_HeroStill" : "_ToAndFroBy" + std::to_string(framesEachWay));
}

INSTANTIATE_TEST_SUITE_P(, CaptionsInPlay,
                         Combine(Values("scn_level1_1", "scn_level1_5", "scn_level1_8",
                                        "scn_level1_test", "scn_level2_1", "scn_level3_1",
                                        "scn_level8_1"),
                                 Values(0, 40, 75)),
                         nameOf);

constexpr std::string_view soundCaptions = R"(# A lesson.
captions = [
  { frame = 2, side = "left", lines = ["One", " ", "two"] },
  { frame = 90, side = "below", lines = ["Three"], delay = 5500, fontsize = 30 },
]
)";

TEST(CaptionFile, HoldsTheCaptionsInItsOwnWords) {
    const TemporaryFolder folder;
    const Path file = folder.path() / "lesson.toml";
    // The stream is a temporary, so the file is flushed and closed by the end of this statement,
    // before it is read.
    std::ofstream(file) << soundCaptions;
    const std::vector<Caption> captions = readCaptionFile(file);
    ASSERT_EQ(captions.size(), 2);
    EXPECT_EQ(captions[0].frame, 2);
    EXPECT_EQ(captions[0].offset, (Vec2{-125, 0}));
    // Lines are joined by a bar, which is why a line that holds one is refused below. A blank line
    // has to be written as a space, since an empty string is refused too.
    EXPECT_EQ(captions[0].text, "One| |two");
    EXPECT_EQ(captions[0].delay, 4000ms);
    EXPECT_EQ(captions[0].fontsize, 25);
    EXPECT_EQ(captions[1].offset, (Vec2{0, 100}));
    EXPECT_EQ(captions[1].delay, 5500ms);
    EXPECT_EQ(captions[1].fontsize, 30);
}

TEST(CaptionFile, AFaultIsRefusedWithItsFileLineAndReason) {
    const DataFault faults[] = {
        {"# A lesson.", "lesson = true", 1, "'lesson' is not known here"},
        {"captions", "lessons", 1, "'captions' is missing"},
        {"frame = 90", "frame = 2", 4, "'frame' is taken: 2"},
        {"frame = 90", "frame = 0", 4, "'frame' must be from 1 to"},
        {"frame = 90,", "", 4, "'frame' is missing"},
        {R"("below")", R"("aft")", 4, R"('side' must be "right", "left", "above" or "below")"},
        {R"(["Three"])", "[]", 4, "'lines' must hold a line"},
        {R"(" ")", R"("")", 3, "'lines' must each hold something"},
        {R"("Three")", R"("Th|ree")", 4, "'lines' must not hold a |"},
        {R"(["Three"])", R"("Three")", 4, "'lines' must be a list"},
        {"delay = 5500", "delay = -1", 4, "'delay' must be from 0 to"},
        {"fontsize = 30", "fontsize = 0", 4, "'fontsize' must be from 1 to"},
        {"fontsize = 30", "colour = 30", 4, "'colour' is not known here"},
    };
    expectEachRefused(soundCaptions, faults, [](const Path& file) { readCaptionFile(file); });
}

TEST(TutorialLabels, LieInTheWorldByTheirTopLeftCorner) {
    TestGame game;
    game.openLevel({0, 100}, "", R"(tutorialLabels = [{ text = "Here", x = 40, y = 120 }])");
    EXPECT_THAT(game.texts(), Contains("Here"));
    const Box box = game.all(ActorType::none).at(1)->bounds();  // After the tentacles' strings.
    EXPECT_THAT((Vec2{box.left, box.top}), IsNear(Vec2{40, 120}, 0.01));

    // At x -600 the hero is 640 units from the label, more than the screen's width of 480. Coming
    // back must show the label again, so it may not be spent by its first showing.
    game.swimTo({-600, 100});
    EXPECT_THAT(game.texts(), Not(Contains("Here")));
    game.swimTo({0, 100});
    EXPECT_THAT(game.texts(), Contains("Here"));
}

}  // namespace
}  // namespace gullywump
