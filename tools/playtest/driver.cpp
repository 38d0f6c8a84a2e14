/*
 * Starts the game inside the process, steps it, and reads back what is on show. Time passes only
 * in frames(); scene() and levelFile() swap the scene between frames, and the readers look at the
 * director and the stage as they stand at that moment. Both lists come from one shared walk over
 * the stage's tree of nodes.
 */
#include "tools/playtest/driver.h"

#include <thread>

namespace gullywump {
namespace {

// A hidden node, or one with zero alpha, hides its whole subtree, so the walk turns back there. A
// node is visited before its children, which gives the back-to-front order.
template <class Kind, class Visit>
void forEachOnShow(const Node& node, Visit visit) {
    if (!node.isVisible || node.alpha() == 0) return;
    if (const auto* match = dynamic_cast<const Kind*>(&node)) visit(*match);
    for (const Node* child : node.children()) forEachOnShow<Kind>(*child, visit);
}

}  // namespace

// hostFor() runs while game is being built and may fill temporaryDocuments_, so that member must
// stay declared ahead of game. The same order keeps the folder in place until the game is
// destroyed.
Driver::Driver(const DriverOptions& options)
    : game(hostFor(options),
           options.listens ? openSpeaker(*options.console) : std::make_unique<Speaker>(),
           options.seed) {
    if (options.listens) nextFrameDue_ = std::chrono::steady_clock::now();
}

Host Driver::hostFor(const DriverOptions& options) {
    return {.platformName = options.platform,
            .dataFolder = options.dataFolder,
            .documentsFolder =
                options.documents ? *options.documents : temporaryDocuments_.emplace().path(),
            .console = *options.console,
            .urlOpener = [this](const std::string& url) {
                openedUrls.push_back(url);
                return std::optional<std::string>();
            }};
}

void Driver::frames(int count) {
    for (int i = 0; i < count; ++i) {
        if (nextFrameDue_) {
            // Each due time is counted from the last one and not from now, so a late frame
            // shortens the waits after it and the pace does not drift.
            std::this_thread::sleep_until(*nextFrameDue_);
            *nextFrameDue_ +=
                std::chrono::duration_cast<std::chrono::steady_clock::duration>(Frames(1));
        }
        game.engine.runFrame();
    }
}

void Driver::scene(const std::string& name) {
    game.app.director.show(name, game.scenes.find(name));
    game.engine.stage.freeDiscarded();
}

void Driver::levelFile(const Path& file) {
    // levelFrom() runs first, so a file that makes it throw never reaches show().
    game.app.director.show(file.stem(), game.scenes.levelFrom(file));
    game.engine.stage.freeDiscarded();
}

std::optional<std::string> Driver::sceneName() const {
    if (game.app.director.currentScene() == nullptr) return std::nullopt;
    return game.app.director.newscene();
}

LevelScene* Driver::level() const {
    return dynamic_cast<LevelScene*>(game.app.director.currentScene());
}

PlayScene* Driver::playScene() const {
    return dynamic_cast<PlayScene*>(game.app.director.currentScene());
}

std::vector<std::string> Driver::texts() const {
    std::vector<std::string> found;
    forEachOnShow<Text>(game.engine.stage.content,
                        [&](const Text& text) { found.push_back(text.text()); });
    return found;
}

std::vector<ButtonOnShow> Driver::buttons() const {
    std::vector<ButtonOnShow> found;
    forEachOnShow<Image>(game.engine.stage.content, [&](const Image& image) {
        if (image.onTouch) found.push_back({image.picture().name, image.screenPosition()});
    });
    return found;
}

}  // namespace gullywump
