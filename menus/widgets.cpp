/*
 * Makes the small pieces that the menu pages share: labelled bubble buttons, the leaderboard icon,
 * the backdrop and the sand lettering. They are added to the scene passed in, and the calls' order
 * sets which piece lies in front.
 */
#include "menus/widgets.h"

#include "app/scene_names.h"
#include "props/background.h"

namespace gullywump {
namespace {

constexpr Colour sand{217, 212, 128};
constexpr Vec2 shadowOffset{-2, 2};
constexpr Vec2 bubbleToLabel{20, 0};
constexpr int firstDeepSite = 6;

}  // namespace

void newBubbleButton(Scene& scene, Vec2 at, std::string label, float labelSize,
                     std::function<void(Text& label)> onRelease) {
    // The label is made first because the button's action holds a reference to it, so it must last
    // as long as the button.
    Text& text = newText(scene, std::move(label), at + bubbleToLabel,
                         scene.app.lettering(labelSize, anchor::left));
    const auto act = [&text, onRelease = std::move(onRelease)] { onRelease(text); };
    newButton(scene, {.picture = "bubble.png", .at = at, .onRelease = act}).setScale(0.5F);
}

void newMainMenuButton(Scene& scene) {
    newBubbleButton(scene, {372, 22}, "Main Menu", 19, goTo(scene.app, homeScene));
}

void newLeaderboardButton(Scene& scene, Vec2 at) {
    newImage(scene, "icon-of.png", {at}).onTouch = [&app = scene.app](const Touch& touch) {
        const bool isLifted = touch.phase == Phase::ended && !touch.isInterrupted;
        if (isLifted) app.services.leaderboards.showLeaderboards();
        return isLifted;
    };
}

void newSiteBackdrop(Scene& scene, int site) {
    const float y = site < firstDeepSite ? 100 : 200;
    // Two copies meet at the middle of the screen, their centres half a picture width to either
    // side.
    for (const float side : {-0.5F, 0.5F}) {
        const float x = screenArea.centre().x + side * farPictureSize.width;
        newImage(scene, farPicture(site), {{x, y}, farPictureSize});
    }
}

void newSandText(Scene& scene, const std::string& text, Vec2 at, float size, Anchor anchor,
                 Shadow shadow) {
    TextStyle style = scene.app.lettering(size, anchor);
    // The shadow is made first so that the sand copy lies over it. The rim stays transparent for
    // that copy too, whereas text without a shadow keeps what lettering() gives.
    if (shadow == Shadow::black) {
        style.colour = black;
        style.rim = transparent;
        newText(scene, text, at + shadowOffset, style);
    }
    style.colour = sand;
    newText(scene, text, at, style);
}

}  // namespace gullywump
