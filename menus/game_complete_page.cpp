/*
 * Builds the page that follows the last level: the backdrop of the last job site, a column of
 * farewell lines and a live showcase over them. Parts are made from back to front, so the order of
 * the calls decides what covers what. Opening the page also stores its ID as the place to resume.
 */
#include "app/scene_names.h"
#include "menus/menus.h"
#include "menus/showcase.h"
#include "menus/widgets.h"

namespace gullywump {
namespace {

constexpr float smallType = 21;
constexpr float mediumType = 24;
constexpr float largeType = 40;

// A little right of the middle: the hero floats at the left.
constexpr float textX = 268;

struct Sentence {
    const char* text;
    float y;
    float size;
    Shadow shadow = Shadow::none;
};

// The lines that name no shadow take Shadow::none.
constexpr Sentence farewell[] = {
    {"Yeah buddy!", 36, smallType, Shadow::black},
    {"Congratulations!", 66, largeType, Shadow::black},
    {"Your job here is done!", 104, mediumType},
    {"You can now retire to the", 128, mediumType},
    {"Brambleshank Riviera!", 160, largeType},
    {"Stay tuned for new levels in the future ", 198, mediumType},
    {"and Squabblemoss!", 222, mediumType},
};

}  // namespace

Scene& newGameCompletePage(Group& parent, App& app) {
    auto& page = make<ShowcaseScene>(parent, app, closingScene);
    newSiteBackdrop(page, jobSiteCount);
    for (const auto& [text, y, size, shadow] : farewell) {
        newSandText(page, text, {textX, y}, size, anchor::centre, shadow);
    }
    page.openShowcase(closingShowcase);
    newMainMenuButton(page);  // In front, where the hero cannot hide it.
    app.settings.saveVar(resumeKey, page.ID);
    return page;
}

}  // namespace gullywump
