/*
 * Builds the menu of one job site: backdrop, titles, live showcase, then a grid of levels with
 * buttons to the neighbouring sites. Whether a level is unlocked is asked once, while the grid is
 * built, so the page shows the state at that moment. The page's ID is stored last, as the place to
 * resume.
 */
#include "app/scene_names.h"
#include "menus/menus.h"
#include "menus/showcase.h"
#include "menus/widgets.h"

namespace gullywump {
namespace {

constexpr std::array<const char*, jobSiteCount> siteNames{
    "Safe Harbor", "Starfish Beach", "Rock Jetty",     "Sargasso Sea",
    "Gulf Stream", "Lava Bay",       "Crab Cake Reef", "Atlantis"};

constexpr Vec2 firstCell{130, 140};
constexpr float cellPitch = 70;
constexpr int cellsPerRow = 4;
constexpr float lockedAlpha = 0.4F;

// High enough to stay clear of what rolls about on the showcase's floor.
constexpr Vec2 backPlace{40, 254};
constexpr Vec2 nextPlace{440, 254};

void addLevelGrid(Scene& page, int site) {
    for (int i = 0; i < levelsPerSite; ++i) {
        const auto [row, column] = std::div(i, cellsPerRow);
        // For i = 5 the row is 1 and the column 1, so the cell is at (130 + 70, 140 + 70) = (200,
        // 210) and stands for level 6.
        const Vec2 at =
            firstCell + Vec2{static_cast<float>(column), static_cast<float>(row)} * cellPitch;
        const std::string picture = "but_" + std::to_string(i + 1) + ".png";
        const std::string level = levelScene(site, i + 1);

        if (page.app.lockAndKey.isUnlocked(level)) {
            const auto start = [&app = page.app, level] { app.director.changeScene(level); };
            newButton(page, {.picture = picture, .at = at, .onRelease = start});
        } else {
            // A locked level gets a faint image with no action, so a touch cannot start it.
            newImage(page, picture, {.at = at, .alpha = lockedAlpha});
        }
    }
}

}  // namespace

Scene& newJobSitePage(Group& parent, App& app, int site) {
    auto& page = make<ShowcaseScene>(parent, app, jobSiteScene(site));
    newSiteBackdrop(page, site);
    newSandText(page, "Jobsite:", {101, 36}, 24, anchor::left, Shadow::black);
    // Sites count from 1 and the array from 0; at() throws for a site outside the list.
    newSandText(page, siteNames.at(site - 1), {101, 72}, 48, anchor::left, Shadow::black);
    // Behind the buttons, so that nothing in it hides one or takes its touch.
    page.openShowcase(showcaseOf(site));

    // Site 1 has no site before it, so it goes back to the home page.
    const std::string prevJobsite = site > 1 ? jobSiteScene(site - 1) : homeScene;
    newButton(page,
              {.picture = "Bback_off.png", .at = backPlace, .onRelease = goTo(app, prevJobsite)});
    addLevelGrid(page, site);
    if (site < jobSiteCount) {
        const std::string nextJobsite = jobSiteScene(site + 1);
        newButton(
            page,
            {.picture = "but_next.png", .at = nextPlace, .onRelease = goTo(app, nextJobsite)});
    }
    newMainMenuButton(page);
    app.settings.saveVar(resumeKey, page.ID);
    return page;
}

}  // namespace gullywump
