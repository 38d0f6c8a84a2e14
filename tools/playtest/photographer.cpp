/*
 * Draws a driven game into a snapshot and saves it to a file. shot() draws the stage at the chosen
 * width and height, while panorama() draws the play field alone at a fixed size, with the camera's
 * move and zoom taken out. Both can lay the bodies' outlines on top, each passing the transform
 * from field units to its own pixels.
 */
#include "tools/playtest/photographer.h"

#include "engine/display/snapshot.h"

namespace gullywump {
namespace {

constexpr Box wholeLevel{-1290, -260, 1210, 440};
constexpr Colour openWater{24, 110, 170};
constexpr Colour outlineColour{255, 255, 0};

void drawOutlines(Renderer& renderer, const GameScreen& screen, const Transform& view) {
    for (const GameObject& object : screen.objects()) {
        if (object.body() == nullptr) continue;
        // The scale is fixed at 1, so an object's own scale has no part in its outline.
        const Transform toPixels =
            view * Transform::of(object.position(), object.rotation(), {1, 1});
        const auto draw = [&](std::vector<Vec2> points) {
            for (Vec2& point : points) point = toPixels(point);
            renderer.strokeLoop(points, 1, outlineColour);
        };

        const Outline& outline = object.body()->outline;
        for (const Polygon& corners : outline.polygons) draw({corners.begin(), corners.end()});
        if (outline.radius > 0) {
            // Steps of 20 degrees from 0 to 340 make a ring of 18 points.
            std::vector<Vec2> ring;
            for (float angle = 0; angle < 360; angle += 20)
                ring.push_back(upDirection(angle) * outline.radius);
            draw(ring);
        }
    }
}

}  // namespace

void Photographer::shot(const Driver& driver, const Path& file) const {
    Snapshot snapshot(width, height);
    Renderer& renderer = snapshot.renderer();
    renderer.drawStage(driver.game.engine.stage, 1);
    if (const PlayScene* scene = driver.playScene(); scene != nullptr && showsOutlines) {
        drawOutlines(renderer, *scene->gameScreen,
                     renderer.letterbox() * scene->gameScreen->toScreen());
    }
    snapshot.save(file);
}

void Photographer::panorama(const Driver& driver, const Path& file) const {
    if (driver.playScene() == nullptr) throw std::runtime_error("there is no play field");
    const GameScreen& screen = *driver.playScene()->gameScreen;

    // Hidden objects, apart from those marked alwaysHidden, are shown for this one drawing and
    // then hidden again. The list remembers which ones to put back.
    std::vector<GameObject*> culled;
    for (GameObject& object : screen.objects()) {
        if (!object.isVisible && !object.alwaysHidden) culled.push_back(&object);
    }

    const auto [levelWidth, levelHeight] = wholeLevel.size();
    Snapshot snapshot(static_cast<int>(levelWidth), static_cast<int>(levelHeight));
    const Transform view{.origin = {-wholeLevel.left, -wholeLevel.top}};
    const float unzoom = 1 / screen.scale().x;
    // The screen takes a point to point * scale + position, and this takes it back. With scale 0.5
    // and position 100, 40 goes to 120, and 120 * 2 - 200 is 40 again.
    const Transform undoCamera = Transform::of(screen.position() * -unzoom, 0, {unzoom, unzoom});

    for (GameObject* object : culled) object->isVisible = true;
    snapshot.renderer().drawView(screen, view * undoCamera, openWater);
    for (GameObject* object : culled) object->isVisible = false;

    if (showsOutlines) drawOutlines(snapshot.renderer(), screen, view);
    snapshot.save(file);
}

}  // namespace gullywump
