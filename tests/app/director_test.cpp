/*
 * Checks how the director swaps scenes, with and without the loading picture, and what it does
 * with a name that has no scene. The fixture gives it a maker that accepts whatever name it gets
 * and builds scenes that write their building and leaving into a shared log. Tests compare that
 * log with what hangs on the stage.
 */
#include "engine/display/image.h"
#include "tests/app/custom_build.h"

namespace gullywump {
namespace {

using testing::ElementsAre;

struct NotingScene : Scene {
    NotingScene(Group& parent, App& owner, const std::string& name, std::vector<std::string>& notes)
        : Scene(parent, owner, name), log(notes) {
        log.push_back("built " + name);
    }
    // The prefix shows whether the scene was already gone when its cleanup ran. The tests expect
    // "left", so cleanup has to come before removal.
    void cleanupListeners() override { log.push_back((isGone() ? "too late for " : "left ") + ID); }

    std::vector<std::string>& log;
};

struct Directing : testing::Test {
    Directing() {
        director.show("a", maker("a"));
        // Forgets "built a", so that a test's log begins with its own change.
        log.clear();
    }

    SceneMaker maker(const std::string& name) {
        return [this, name](Group& parent, App& app) -> Scene& {
            return make<NotingScene>(parent, app, name, log);
        };
    }

    /// A scene's name, or a picture's.
    std::vector<std::string> onShow() const {
        std::vector<std::string> names;
        for (const Node* node : stage.children().front()->children()) {
            const auto* scene = dynamic_cast<const Scene*>(node);
            names.push_back(scene ? scene->ID : dynamic_cast<const Image&>(*node).picture().name);
        }
        return names;
    }

    // Declared before the game and the director and so destroyed after them, because the scenes
    // hold a reference to it.
    std::vector<std::string> log;
    TestGame game;
    Group& stage = newGroup(game.game.engine.stage.content);
    Director director{game.app(), stage, [this](const std::string& name) { return maker(name); }};
};

TEST_F(Directing, WithoutLoadingTheNextSceneIsThereAtOnce) {
    director.changeScene("b", Loading::skip);
    EXPECT_THAT(log, ElementsAre("left a", "built b"));
    EXPECT_THAT(onShow(), ElementsAre("b"));
}

TEST_F(Directing, ASceneMayAskForItselfAndComesAfreshAfterTwoSecondsOfLoading) {
    director.changeScene(director.currentScene()->ID);
    game.frames(loadingFrames - 1);
    EXPECT_THAT(log, ElementsAre("left a"));
    EXPECT_THAT(onShow(), ElementsAre("loading.jpg"));
    EXPECT_EQ(director.currentScene(), nullptr);

    game.frames(1);
    EXPECT_THAT(log, ElementsAre("left a", "built a"));
    EXPECT_THAT(onShow(), ElementsAre("a"));
}

TEST_F(Directing, AChangeDuringLoadingOnlyNamesAnotherScene) {
    director.changeScene("b");
    game.frames(30);
    director.changeScene("c");
    // Even a change that skips loading does not cut short the wait in progress. Frames 30 + 30
    // complete the 60, and then only d is built; the further 60 show that no other change was
    // waiting.
    director.changeScene("d", Loading::skip);
    EXPECT_THAT(onShow(), ElementsAre("loading.jpg"));
    game.frames(loadingFrames - 30);
    EXPECT_THAT(onShow(), ElementsAre("d"));
    game.frames(loadingFrames);
    EXPECT_THAT(log, ElementsAre("left a", "built d"));
}

TEST(SceneRegistry, ASceneThatCannotBeFoundIsReportedAndLeadsHome) {
    TestGame game;
    game.app().director.changeScene("scn_level9_1");
    game.frames(loadingFrames);
    EXPECT_EQ(game.sceneName(), "scn_homepage");
    EXPECT_EQ(game.console.str(), "gullywump: there is no scene called scn_level9_1\n");
}

}  // namespace
}  // namespace gullywump
