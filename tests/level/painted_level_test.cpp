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

/// The first pixel at which two snapshots of one size differ at all.
testing::AssertionResult areSame(Snapshot& a, Snapshot& b, int width, int height) {
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) {
                return testing::AssertionFailure() << "they differ at (" << x << ", " << y << ")";
            }
        }
    }
    return testing::AssertionSuccess();
}

TEST(PaintedLevel, PaintsTheSameInBandsOfRowsAsWhole) {
    struct Case {
        std::string scene;
        int width;
        int height;
        int bands;  ///< 0 for as many as suit the size and the cores.
    };
    // Pictures scaled and turned across the bands' edges, bands of uneven heights, as many as
    // the size chooses, and more bands than rows.
    for (const auto& [scene, width, height, bands] : {
             Case{levelScene(8, 4), 1920, 1080, 7},
             Case{levelScene(8, 4), 2560, 1440, 0},
             Case{homeScene, 1000, 700, 3},
             Case{levelScene(8, 4), 60, 5, 8},
         }) {
        SCOPED_TRACE(scene + ", " + std::to_string(width) + ", " + std::to_string(bands));
        TestGame game;
        game.scene(scene);
        Snapshot whole(width, height, true);
        Snapshot banded(width, height, true, bands);
        // Several frames, as a window paints them, the bands' threads kept from one to the next.
        for (int frame = 0; frame < 3; ++frame) {
            game.touch(Phase::began, {frame % 2 == 0 ? 10.0F : 470.0F, 150});
            game.frames(20);
            whole.renderer().drawStage(game.game.engine.stage, 0.5F);
            banded.renderer().drawStage(game.game.engine.stage, 0.5F);
            EXPECT_TRUE(areSame(whole, banded, width, height)) << "frame " << frame;
        }
    }
}

}  // namespace
}  // namespace gullywump
