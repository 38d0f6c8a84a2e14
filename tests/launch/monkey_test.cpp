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

/// Within the faces of the walls, the floor and the surface, or up to their far sides.
Box openWaterOf(const LevelSetup& setup) {
    return {-1275, setup.wavesY - 1, 1200, setup.seafloorY - 18};
}
Box farSidesOf(const LevelSetup& setup) {
    return {-1280, setup.wavesY - 30, 1205, setup.seafloorY + 22};
}

/// The walls, the floor and the surface part the level into the water and what lies beyond, above
/// the surface say, where 8_6 keeps two crabs. A body may be squeezed into a boundary, so each side
/// reaches to the boundary's far face.
class BoundaryWatch {
public:
    /// Why the level has let something through a boundary, if it has: a body that was in the
    /// water a frame ago, or above the surface, is there still, and one made since the level began
    /// is in one of them.
    std::optional<std::string> judge(const LevelScene& level) {
        const bool isFresh = &*level.gameScreen != screen_;
        if (isFresh) sides_.clear();
        screen_ = &*level.gameScreen;
        const Box water = farSidesOf(level.setup);
        const std::array<Box, 2> sides{
            water, Box{water.left, -1e9F, water.right, openWaterOf(level.setup).top}};
        std::optional<std::string> escape;
        std::unordered_map<const GameObject*, Place> now;
        for (const GameObject& object : level.gameScreen->objects()) {
            const BodyDefinition* body = object.body();
            if (body == nullptr || body->type == BodyType::static_ || body->isSensor) continue;
            const Vec2 at = object.position();
            auto was = sides_.find(&object);
            // One made where another has just gone is new.
            if (was != sides_.end() && !was->second.self) was = sides_.end();
            const auto side = [&](std::size_t index) { return sides[index].contains(at); };
            if (was == sides_.end()) {
                const std::size_t madeOn = side(0) ? 0 : side(1) ? 1 : 2;
                now[&object] = {madeOn, at, object};
                if (madeOn == 2 && !isFresh && !escape) {
                    escape = describe(object) + " was made beyond the boundaries, at " +
                             testing::PrintToString(at);
                }
                continue;
            }
            now[&object] = {was->second.side, at, object};
            if (was->second.side < sides.size() && !side(was->second.side) && !escape) {
                escape = describe(object) + " went through a boundary from " +
                         testing::PrintToString(was->second.at) + " to " +
                         testing::PrintToString(at);
            }
        }
        sides_ = std::move(now);
        return escape;
    }

private:
    struct Place {
        std::size_t side;  ///< Which of the sides, or past them all.
        Vec2 at;
        Handle<const GameObject> self;
    };

    static std::string describe(const GameObject& object) {
        return std::string(nameOf(object.actorType)) + " " + object.ID;
    }

    const GameScreen* screen_ = nullptr;
    std::unordered_map<const GameObject*, Place> sides_;  ///< Of each body, a frame ago.
};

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
        // A coral by a wall, or one that has grown up to the surface, would have some sown beyond.
        const LevelScene* level = game_.level();
        const Box water = level != nullptr ? openWaterOf(level->setup).grownBy(-Seed::radius)
                                           : Box{-1e9F, -1e9F, 1e9F, 1e9F};
        std::vector<Vec2> beds;
        for (const GameObject* coral : game_.all(ActorType::coralHead)) {
            const Vec2 bed = coral->position() + within({-50, -50, 50, 0});
            beds.push_back({std::clamp(bed.x, water.left, water.right),
                            std::clamp(bed.y, water.top, water.bottom)});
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

    void checkWorld() {
        for (const GameObject& object : game_.screen().objects()) {
            if (std::isfinite(object.x() + object.y() + object.rotation())) continue;
            FAIL() << nameOf(object.actorType) << " is nowhere" << whereabouts();
        }
        const LevelScene* level = game_.level();
        if (level == nullptr) return;
        if (const auto escape = boundaries_.judge(*level)) FAIL() << *escape << whereabouts();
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
    BoundaryWatch boundaries_;
    Random dice_;
    std::string haunt_;  ///< The scene that he keeps coming back to.
    Vec2 heading_ = anywhere();
    int played_ = 0;
};

void visit(const std::string& scene, int seed, int frames) {
    const auto place = std::ranges::find(everyScene(), scene) - everyScene().begin();
    Rascal(scene, seed * everyScene().size() + place).play(frames);
}

void visit(const std::string& scene, int usualFrames) {
    visit(scene, fromEnvironment("GULLYWUMP_MONKEY_SEED", 1),
          fromEnvironment("GULLYWUMP_MONKEY_FRAMES", usualFrames));
}

class Monkey : public testing::TestWithParam<std::string> {};

TEST_P(Monkey, BreaksNothing) { visit(GetParam(), 500); }

INSTANTIATE_TEST_SUITE_P(, Monkey, testing::ValuesIn(everyScene()),
                         [](const auto& each) { return each.param; });

/// Long visits, of over 20 minutes of play each, to a few levels of thin walls, currents and heavy
/// loads; in 7_6 a hero was once carried through the right wall.
class LongMonkey : public testing::TestWithParam<std::string> {};

TEST_P(LongMonkey, LetsNothingThroughTheBoundaries) { visit(GetParam(), 40'000); }

INSTANTIATE_TEST_SUITE_P(Slow, LongMonkey,
                         testing::Values("scn_level2_3", "scn_level5_8", "scn_level7_6",
                                         "scn_level8_6"),
                         [](const auto& each) { return each.param; });

struct Revisit {
    const char* scene;
    int seed;
    int frames;
};

/// Visits on which a body was once carried through a wall, the floor or the surface, a bubble was
/// shot beyond a wall or the floor, or a frame took 50 ms to bring one body out of scenery (3_6):
/// each up to just past the frame.
class MonkeyRevisit : public testing::TestWithParam<Revisit> {};

TEST_P(MonkeyRevisit, LetsNothingThroughTheBoundaries) {
    visit(GetParam().scene, GetParam().seed, GetParam().frames);
}

INSTANTIATE_TEST_SUITE_P(
    Slow, MonkeyRevisit,
    testing::Values(Revisit{"scn_level2_2", 9804, 17'250}, Revisit{"scn_level3_6", 9803, 2'260},
                    Revisit{"scn_level5_2", 9802, 18'680}, Revisit{"scn_level5_5", 9811, 17'170},
                    Revisit{"scn_level6_5", 9808, 1'690}, Revisit{"scn_level6_6", 9809, 8'380},
                    Revisit{"scn_level7_6", 9837, 7'740}, Revisit{"scn_level8_5", 9801, 5'470},
                    Revisit{"scn_level8_6", 9830, 4'750}, Revisit{"scn_level8_8", 9801, 1'300}),
    [](const auto& each) {
        return std::string(each.param.scene) + "_" + std::to_string(each.param.seed);
    });

}  // namespace
}  // namespace gullywump
