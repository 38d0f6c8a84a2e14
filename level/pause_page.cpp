/*
 * Builds a cover with three buttons inside the level's own group, each handing its release
 * straight to one method of the level, which they hold by reference and which therefore has to
 * outlive the page.
 */
#include "level/pause_page.h"

#include "app/full_screen.h"
#include "engine/display/button.h"

namespace gullywump {

Group& newPausePage(LevelScene& level) {
    Group& page = newGroup(level);
    newCover(page);
    newButton(page, {.picture = "Brestart_off.png", .at = {240, 92}, .onRelease = [&level] {
                         level.restartLevel();
                     }});
    newButton(page, {.picture = "Bresume_off.png", .at = {240, 160}, .onRelease = [&level] {
                         level.continueLevel();
                     }});
    newButton(page, {.picture = "Bquit_off.png", .at = {240, 228}, .onRelease = [&level] {
                         level.showJobSite();
                     }});
    return page;
}

}  // namespace gullywump
