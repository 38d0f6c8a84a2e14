#include "app/scene_names.h"
#include "engine/display/snapshot.h"
#include "tests/support/test_game.h"

namespace gullywump {
namespace {

/// How far apart two snapshots of one size are: the mean difference of a channel, and the share
/// of pixels that differ plainly.
struct Difference {
    double meanOfChannel = 0;
    double plainShare = 0;
};

Difference between(Snapshot& a, Snapshot& b, int width, int height) {
    long total = 0;
    long plain = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Colour one = a.pixel(x, y);
            const Colour other = b.pixel(x, y);
            const int difference = std::abs(one.red - other.red) +
                                   std::abs(one.green - other.green) +
                                   std::abs(one.blue - other.blue);
            total += difference;
            plain += difference > 48 ? 1 : 0;
        }
    }
    const double pixels = static_cast<double>(width) * height;
    return {static_cast<double>(total) / pixels / 3, static_cast<double>(plain) / pixels};
}

TEST(PaintedLevel, LooksAsSdlDrawsItOnTheBusiestLevelAPausedOneAndTheHomeScreen) {
    struct Case {
        std::string scene;
        bool isPaused;
        int width;
        int height;
    };
    // Texel for pixel, and a size at which every picture is scaled.
    for (const auto& [scene, isPaused, width, height] : {
             Case{homeScene, false, 960, 640},
             Case{levelScene(8, 4), false, 960, 640},
             Case{levelScene(8, 4), true, 960, 640},
             Case{levelScene(8, 4), false, 700, 500},
         }) {
        SCOPED_TRACE(scene + (isPaused ? ", paused, " : ", ") + std::to_string(width));
        TestGame game;
        game.scene(scene);
        game.frames(60);
        if (isPaused) {
            game.press("GUI_pause_off.png");
            game.frames(30);
        }
        Snapshot bySdl(width, height);
        Snapshot painted(width, height, true);
        bySdl.renderer().drawStage(game.game.engine.stage, 1);
        painted.renderer().drawStage(game.game.engine.stage, 1);

        const Difference difference = between(bySdl, painted, width, height);
        // SDL's own renderer cuts places to whole pixels, and turns and scales pictures in its
        // own way, so edges differ by a pixel here and there.
        EXPECT_LT(difference.meanOfChannel, 3);
        EXPECT_LT(difference.plainShare, 0.03);
    }
}

}  // namespace
}  // namespace gullywump
