/*
 * Puts the level's tutorial texts on the game screen before the placements are made, each
 * positioned by its top left corner.
 */
#include "level/level_scene.h"
#include "level/variants/variants.h"

namespace gullywump {
namespace {

constexpr float labelSize = 40;
constexpr float labelAlpha = 150.0F / 255;

void addLabel(LevelScene& level, const std::string& text, Vec2 topLeft) {
    auto& label = make<GameObject>(*level.gameScreen, Identity{});
    // The text is measured around the label's origin, and the label is then shifted by the corner
    // of that box: a box starting at (-60, -20) and wanted at (100, 50) puts the label at (160,
    // 70).
    const Box box = newText(label, text, {}, level.app.lettering(labelSize)).bounds();
    label.setPosition(topLeft - Vec2{box.left, box.top});
    label.setAlpha(labelAlpha);
}

}  // namespace

void readTutorialLabels(Fields& fields, LevelSetup& setup) {
    fields.tables("tutorialLabels", [&](Fields& label) {
        setup.beforePlacements.emplace_back(
            [text = label.get<std::string>("text"), at = readPlace(label)](LevelScene& level) {
                addLabel(level, text, at);
            });
    });
}

}  // namespace gullywump
