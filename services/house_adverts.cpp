/*
 * Draws a fixed banner on the stage itself, at the size and place asked for. init adds the font
 * that show writes with, so show draws nothing before it.
 */
#include "services/house_adverts.h"

#include "engine/display/shapes.h"
#include "engine/display/text.h"

namespace gullywump {
namespace {

constexpr const char* bannerFont = "banner";

}  // namespace

void HouseAdverts::init(const std::string&, const std::string&) {
    stage_.fonts.add(bannerFont, displayFontFile());
    isStarted_ = true;
}

void HouseAdverts::show(const Banner& banner) {
    // Takes the last banner away first, so that repeated calls do not pile up.
    hide();
    if (!isStarted_) return;
    const Box box = anchor::topLeft.boxOf(banner.size);
    banner_ = newGroup(stage_.content, banner.topLeft);
    newRectangle(*banner_, box, {.fill = {17, 64, 125}, .stroke = {white}});
    newText(*banner_, "Be kind to coral reefs!", box.centre(), {bannerFont, 26});
}

void HouseAdverts::hide() {
    if (banner_) banner_->removeSelf();
}

}  // namespace gullywump
