/*
 * Puts a subject into a fresh group for each row and checks both the step that the camera returns
 * and where the group ends up.
 */
#include "level/camera.h"

#include "tests/support/shortcuts.h"

namespace gullywump {
namespace {

using namespace shortcuts;
using namespace testing;

TEST(Camera, KeepsItsSubjectInTheBoxAsFarAsTheEdgesAllow) {
    // A subject at {210, 120} moves the field by {10, 10}, so the camera's box begins at {220,
    // 130}; one at {900, 200} ends at {280, 180}, the opposite corner.
    const struct {
        Vec2 subject, playField, step;
    } cases[] = {
        {{250, 150}, {0, 0}, {0, 0}},
        {{210, 120}, {10, 10}, {10, 10}},
        {{900, 200}, {-620, -20}, {-620, -20}},
        // An axis that meets an edge moves no background.
        {{1100, 100}, {-700, 30}, {0, 30}},
        {{-1200, 370}, {1250, -110}, {0, 0}},
        {{0, -200}, {220, 250}, {220, 0}},
    };
    TestGame game;
    for (const auto& [subject, playField, step] : cases) {
        Group& field = newGroup(game.game.engine.stage.content);
        EXPECT_EQ(followWithCamera(field, newGroup(field, subject)), step);
        EXPECT_EQ(field.position(), playField);
    }
}

}  // namespace
}  // namespace gullywump
