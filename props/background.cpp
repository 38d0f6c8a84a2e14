/*
 * Builds the scenery behind a level and slides it with the camera. The constructor fills the
 * layers from far to near, one of tiled pictures and three of water strips, and `moveLayers`
 * relies on that order to give nearer layers a larger share of the sideways step. Vertically they
 * take the whole step, though the far layer is held within limits. After each move, pictures
 * outside the culling area are hidden.
 */
#include "props/background.h"

#include "engine/display/image.h"
#include "play/culling.h"
#include "props/boundaries.h"

namespace gullywump {
namespace {

constexpr std::array<std::string_view, 8> farPictures{
    "back_blue.jpg",   "back_bluegr.jpg", "back_ltblue.jpg", "back_green.jpg",
    "back_dkblue.jpg", "back_red.jpg",    "back_neut.jpg",   "back_rainb.jpg"};

constexpr float worldWidth = 1200;
constexpr float parallaxPerLayer = 0.15F;

// The far picture's y. Between these it always covers the screen.
constexpr float farStart = -311;
constexpr float farHighest = -329;
constexpr float farLowest = -50;

struct RippleLayer {
    ShortList<int, 4> strips;  ///< Picture numbers, left to right.
    float spacing;
    float upperAlpha;
    float lowerAlpha;
};

// Nearer layers are more opaque. Each row spans the world's 1200 units between its first and last
// strip, as three gaps of 400 or two of 600.
constexpr RippleLayer rippleLayers[] = {
    {{1, 2, 3, 4}, 400, 0.1F, 0.2F}, {{4, 3, 2, 1}, 400, 0.3F, 0.4F}, {{3, 2, 1}, 600, 0.5F, 0.5F}};
constexpr Vec2 upperRow{-worldWidth / 2, 75};
constexpr Vec2 lowerRow{-worldWidth / 2 + 50, 275};

void addRow(Group& layer, const RippleLayer& plan, Vec2 at, float alpha, Random& random) {
    for (const int number : plan.strips) {
        // The jitter is added to a copy of the place, so one strip's offset does not carry over to
        // the next.
        const Vec2 jitter{0, static_cast<float>(random.between(-25, 25))};
        newImage(layer, wavePicture(number), {.at = at + jitter, .alpha = alpha});
        at.x += plan.spacing;
    }
}

}  // namespace

// Sites run from 1 to 8, and `at` throws for any other number.
std::string_view farPicture(int site) { return farPictures.at(site - 1); }

Background::Background(Group& parent, int site, Random& random) : Group(parent, {}) {
    auto layer = layers_.begin();
    *layer = newGroup(*this, {0, farStart});
    // Tiles are laid until the right edge is covered: left edges at -600, -289, 22 and 333, the
    // last tile reaching 644.
    for (float left = -worldWidth / 2; left < worldWidth / 2; left += farPictureSize.width) {
        const Vec2 centre{left + farPictureSize.width / 2, farPictureSize.height / 2};
        newImage(**layer, farPicture(site), {centre, farPictureSize});
    }

    // The iterator moves on before each assignment, so `layers_` needs one place more than there
    // are ripple layers.
    for (const RippleLayer& plan : rippleLayers) {
        *++layer = newGroup(*this);
        addRow(**layer, plan, upperRow, plan.upperAlpha, random);
        addRow(**layer, plan, lowerRow, plan.lowerAlpha, random);
    }
}

void Background::moveLayers(Vec2 step) {
    float parallax = 0;
    for (const auto& layer : layers_) {
        // The shares add up layer by layer: a sideways step of 100 moves them by 15, 30, 45 and
        // 60.
        parallax += parallaxPerLayer;
        Vec2 at = layer->position() + Vec2{step.x * parallax, step.y};
        if (&layer == &layers_.front()) at.y = std::clamp(at.y, farHighest, farLowest);
        layer->setPosition(at);

        // Taken after the move, so that the pictures are judged by where they now stand.
        const Transform view = layer->toScreen();
        for (Node* image : layer->children()) {
            image->isVisible = cullingArea.touches(view(image->bounds()));
        }
    }
}

Background& newBackground(Group& parent, int site, Random& random) {
    return make<Background>(parent, site, random);
}

}  // namespace gullywump
