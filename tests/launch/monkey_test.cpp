// A monkey plays every scene, and a few levels for long (./check --all). For a longer or a
// different visit:
//   GULLYWUMP_MONKEY_FRAMES=5000 GULLYWUMP_MONKEY_SEED=7 gullywump_tests --gtest_filter='Monkey*'

#include "engine/core/parse_number.h"
#include "play/actors/seed.h"
#include "sites/site8/coral_sculpture.h"
#include "tests/support/test_game.h"

namespace gullywump {
namespace {

int fromEnvironment(const char* name, int usual) {
    const char* text = std::getenv(name);
    return text != nullptr ? parseNumber<int>(text).value() : usual;
}

const std::vector<std::string>& everyScene() {
    static const auto names = [] {
        const Scenes scenes(findDataFolder());
        auto all = scenes.menuNames();
        std::ranges::copy(scenes.levelNames(), std::back_inserter(all));
        return all;
    }();
    return names;
}

/// To the far sides of the walls, the surface and the floor. He may be squeezed into them.
Box waterOf(const LevelSetup& setup) {
    return {-1280, setup.wavesY - 30, 1205, setup.seafloorY + 22};
}

class Rascal {
public:
    Rascal(std::string haunt, std::uint32_t seed)
        : game_({.seed = seed}), dice_(~seed), haunt_(std::move(haunt)) {}

    void play(int frames) {
        while (played_ < frames && !testing::Test::HasFailure()) {
            if (game_.sceneName() != haunt_ && (played_ == 0 || oneIn(4))) game_.scene(haunt_);
            makeMove();
            wait(dice_.between(0, 6));
        }
    }

private:
    void makeMove() {
        const int roll = dice_.between(1, 100);
        if (Alerts& alerts = game_.game.engine.alerts; alerts.current() != nullptr && oneIn(2)) {
            return alerts.click(indexInto(alerts.current()->buttons));
        }
        if (roll <= 1) return changeScene();
        if (roll <= 6 || !isSwimming()) return oneIn(3) ? scribble(anywhere()) : pressButton();
        if (roll <= 16) return scribble(anywhere());
        if (roll <= 30) return scribble(game_.hero().screenPosition());  // Drops, aims, fires.
        if (roll <= 42) return feedHero();
        if (roll <= 52) return sowSeeds();
        swim();
    }

    void changeScene() {
        game_.app().director.changeScene(everyScene()[indexInto(everyScene())],
                                         oneIn(2) ? Loading::show : Loading::skip);
    }

    /// Partial to resuming, or he would never get far from the start.
    void pressButton() {
        const auto buttons = game_.buttons();
        if (buttons.empty()) return wait(20);
        const auto resume = std::ranges::find(buttons, "Bresume_off.png", &ButtonOnShow::picture);
        game_.tap(resume != buttons.end() && !oneIn(4) ? resume->at
                                                       : buttons[indexInto(buttons)].at);
    }

    /// May leave the finger down for the next move to trip over.
    void scribble(Vec2 at) {
        game_.touch(Phase::began, at);
        for (int strokes = dice_.between(0, 4); strokes > 0; --strokes) {
            wait(dice_.between(0, 3));
            game_.touch(Phase::moved, at = at + within({-25, -25, 25, 25}));
        }
        if (!oneIn(8)) game_.touch(Phase::ended, at);
    }

    /// Mostly along the same heading, so that he reaches the walls and rams them.
    void swim() {
        if (oneIn(3)) heading_ = anywhere();
        game_.touch(Phase::began, heading_);
        wait(dice_.between(5, 70));
        game_.touch(Phase::ended, heading_);
    }

    void feedHero() {
        game_.hero().gainRocketPower(100 * dice_.between(0, 2));
        game_.hero().gainBubbles(dice_.between(0, 4));
    }

    /// By himself he would never finish a job or fill a sculpture.
    void sowSeeds() {
        std::vector<Vec2> beds;
        for (const GameObject* coral : game_.all(ActorType::coralHead)) {
            beds.push_back(coral->position() + within({-50, -50, 50, 0}));
        }
        if (!beds.empty()) newSeed(game_.screen(), {beds[indexInto(beds)]});
        for (const GameObject* sculpture : game_.all(ActorType::geo)) {
            for (const auto& sensor : static_cast<const CoralSculpture*>(sculpture)->sensors) {
                if (!sensor.active && oneIn(3)) newSeed(game_.screen(), {sensor.body.position()});
            }
        }
    }

    void wait(int frames) {
        for (int i = 0; i < frames && !testing::Test::HasFailure(); ++i, ++played_) {
            game_.frames(1);
            if (game_.playScene() != nullptr) checkWorld();
        }
    }

    void checkWorld() const {
        for (const GameObject& object : game_.screen().objects()) {
            if (std::isfinite(object.x() + object.y() + object.rotation())) continue;
            FAIL() << nameOf(object.actorType) << " is nowhere" << whereabouts();
        }
        const LevelScene* level = game_.level();
        if (level == nullptr || level->hero->body()->isSensor) return;
        const Vec2 at = level->hero->position();
        ASSERT_TRUE(waterOf(level->setup).contains(at))
            << "the hero has escaped to " << testing::PrintToString(at) << whereabouts();
    }

    std::string whereabouts() const {
        return " in " + *game_.sceneName() + " after " + std::to_string(played_) + " frames";
    }

    bool isSwimming() const {
        const PlayScene* scene = game_.playScene();
        return scene != nullptr && scene->hero && !scene->gameScreen->paused;
    }

    bool oneIn(int times) { return dice_.between(1, times) == 1; }
    std::size_t indexInto(const auto& list) {
        return dice_.between(0, static_cast<int>(list.size()) - 1);
    }
    Vec2 anywhere() { return within(drawnArea); }
    Vec2 within(const Box& box) {
        const auto share = [this] { return static_cast<float>(dice_.between(0, 1000)) / 1000; };
        return {std::lerp(box.left, box.right, share()), std::lerp(box.top, box.bottom, share())};
    }

    TestGame game_;
    Random dice_;
    std::string haunt_;  ///< The scene that he keeps coming back to.
    Vec2 heading_ = anywhere();
    int played_ = 0;
};

void visit(const std::string& scene, int usualFrames) {
    const auto place = std::ranges::find(everyScene(), scene) - everyScene().begin();
    const auto seed = fromEnvironment("GULLYWUMP_MONKEY_SEED", 1) * everyScene().size() + place;
    Rascal(scene, seed).play(fromEnvironment("GULLYWUMP_MONKEY_FRAMES", usualFrames));
}

class Monkey : public testing::TestWithParam<std::string> {};

TEST_P(Monkey, BreaksNothing) { visit(GetParam(), 500); }

INSTANTIATE_TEST_SUITE_P(, Monkey, testing::ValuesIn(everyScene()),
                         [](const auto& each) { return each.param; });

/// Long visits, of over 20 minutes of play each, to a few levels of thin walls, currents and heavy
/// loads; in 7_6 a hero was once carried through the right wall.
class LongMonkey : public testing::TestWithParam<std::string> {};

TEST_P(LongMonkey, KeepsTheHeroInTheWater) { visit(GetParam(), 40'000); }

INSTANTIATE_TEST_SUITE_P(Slow, LongMonkey,
                         testing::Values("scn_level2_3", "scn_level5_8", "scn_level7_6",
                                         "scn_level8_6"),
                         [](const auto& each) { return each.param; });

}  // namespace
}  // namespace gullywump
