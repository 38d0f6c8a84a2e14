#include "tests/support/shortcuts.h"

namespace gullywump {
namespace {

using namespace shortcuts;
using namespace testing;

struct Lesson {
    std::string level;
    /// Each caption as its frame, its side of the hero (< > ^ v) and its number of lines.
    std::string captions;
};

class Captions : public TestWithParam<Lesson> {};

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
        for (GameObject& object : game.screen().objects()) {
            if (object.ID == "paragraph") caption = &object;
        }
        if (caption == nullptr || caption == latest.get() || caption->alpha() < 1) continue;
        latest = *caption;
        seen += std::to_string(frame) + sideOf(caption->position() - game.hero().position()) +
                std::to_string(caption->children().size()) + ' ';

        // Wherever in the camera's box he may be by then, and where he is if left alone.
        const Box box = caption->bounds().grownBy(-1);  // Less the air beside the letters.
        for (const Vec2 hero : {Vec2{220, 130}, Vec2{280, 180}, game.hero().screenPosition()}) {
            const Vec2 toScreen = hero - game.hero().position();
            EXPECT_GE(box.left + toScreen.x, 0) << "frame " << frame;
            EXPECT_LE(box.right + toScreen.x, 480) << "frame " << frame;
            EXPECT_GE(box.top + toScreen.y, 0) << "frame " << frame;
            EXPECT_LE(box.bottom + toScreen.y, 320) << "frame " << frame;
        }
        EXPECT_FALSE(box.touches(Box::around(game.hero().position(), {50, 50}))) << frame;
    }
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

TEST(TutorialLabels, LieInTheWorldByTheirTopLeftCorner) {
    TestGame game;
    game.openLevel({0, 100}, "", R"(tutorialLabels = [{ text = "Here", x = 40, y = 120 }])");
    EXPECT_THAT(game.texts(), Contains("Here"));
    const Box box = game.all(ActorType::none).at(1)->bounds();  // After the tentacles' strings.
    EXPECT_THAT((Vec2{box.left, box.top}), IsNear(Vec2{40, 120}, 0.01));

    game.swimTo({-600, 100});
    EXPECT_THAT(game.texts(), Not(Contains("Here")));
    game.swimTo({0, 100});
    EXPECT_THAT(game.texts(), Contains("Here"));
}

}  // namespace
}  // namespace gullywump
