/*
 * Stores the result while the page is being built, then shows it in steps driven by the clock. The
 * constructor lays out the rows and starts a per-frame callback; updateFields runs the fields up
 * one at a time through counted_, and once the last is done finish stops the callback and adds the
 * buttons, the old record and the offers to post. best_ links the two ends: it is read before the
 * new total is stored, so finish can still compare against the earlier record.
 */
#include "level/score_page.h"

#include "app/full_screen.h"
#include "engine/display/button.h"
#include "level/share_button.h"
#include "play/effects.h"

namespace gullywump {
namespace {

constexpr float smallType = 18;
constexpr float normalType = 22;
constexpr float largeType = 28;

// The page keeps clear of the HUD, which shows through at the top and the bottom.
constexpr float margin = 16;
constexpr float headingY = 56;
constexpr float columnX = 192;
constexpr float columnGap = 8;
constexpr float noticeY = 226;
constexpr float buttonsY = 272;

}  // namespace

ScorePage::ScorePage(LevelScene& level, ScoreSummary summary)
    : Group(level, {}), level_(level), app_(level.app), summary_(std::move(summary)) {
    stage().finger.releaseFocus();
    newCover(*this);
    newText(*this, summary_.title, {margin, headingY}, app_.lettering(largeType, anchor::left));

    const auto addField = [this](const char* label, CountUp value, float y, float size) {
        fields_.push_back({addRow(label, value.shown, y, size), value});
    };
    // The main score stands still; only the rows made by addField count. With a mainscore of 500,
    // t = 300, h = 20 and tc = 60 the bonuses run from 0 to 100, 40 and 600, and the total from
    // 500 to 1240.
    addRow("Score:", summary_.mainscore, 90, normalType);
    addField("Time Bonus:", {0, summary_.timeBonus()}, 113, normalType);
    addField("Coral Height Bonus:", {0, summary_.coralHeightBonus()}, 136, normalType);
    addField("Safety Bonus:", {0, summary_.safetyBonus()}, 159, normalType);
    addField("Total:", {summary_.mainscore, summary_.total()}, 189, largeType);
    counting_ = clock().everyFrame(*this, [this] { updateFields(); });

    // Not after the count: a game closed meanwhile would lose the score.
    best_ = keepJob(app_, level_.ID, level_.setup.nextLevel, summary_.total());
}

Text& ScorePage::addRow(const char* label, int value, float y, float size) {
    newText(*this, label, {columnX, y}, app_.lettering(size, anchor::right));
    return newText(*this, std::to_string(value), {columnX + columnGap, y},
                   app_.lettering(size, anchor::left));
}

void ScorePage::updateFields() {
    // The references are bound before counted_ moves on, so a field's last value still reaches its
    // own text. After the fourth field counted_ is 4, and finish has to cancel the callback or the
    // next frame would read past the end of fields_.
    auto& [text, value] = fields_[counted_];
    if (!value.step()) ++counted_;
    text.setText(std::to_string(value.shown));
    if (counted_ == fields_.size()) finish();
}

void ScorePage::finish() {
    counting_.cancel();
    newButton(*this, {.picture = "Bjobs_off.png", .at = {82, buttonsY}, .onRelease = [this] {
                          level_.showJobSite();
                      }});
    newButton(*this, {.picture = "Breplay_off.png", .at = {240, buttonsY}, .onRelease = [this] {
                          level_.restartLevel();
                      }});
    newButton(*this, {.picture = "but_nextlevel.png", .at = {398, buttonsY}, .onRelease = [this] {
                          level_.loadNextLevel();
                      }});

    // Empty when no earlier score was stored, and then neither a record nor a celebration appears.
    // A total that merely equals the record is not a new one, just as settleHighScore leaves it
    // unstored.
    if (best_) {
        newText(*this, "Highscore:" + std::to_string(*best_), {screenArea.right - margin, headingY},
                app_.lettering(smallType, anchor::right));
        if (summary_.total() > *best_) celebrateHighScore();
    }

    if (summary_.badge) {
        newText(*this, "Job Site Complete!", {margin, noticeY},
                app_.lettering(largeType, anchor::left));
        offerPost(newPost(app_, "Jobsite Complete! " + summary_.title, *summary_.badge),
                  {350, noticeY}, {444, noticeY});
    }
}

void ScorePage::celebrateHighScore() {
    const std::string total = std::to_string(summary_.total());
    Group& pair = newGroup(*this, {368, 118});
    newText(pair, "New HighScore!!", {0, -14}, app_.lettering(largeType));
    newText(pair, total + " pts", {0, 14}, app_.lettering(largeType));
    springUp(pair, 1, [this, total] {
        if (summary_.badge) return;  // The job site's post is the bigger news.
        const std::string message =
            "New Highscore!! " + total + " points on Gullywump. " + summary_.title;
        offerPost(newPost(app_, message, "webHighScore.jpg"), {368, 174}, {444, 206});
    });
}

void ScorePage::offerPost(const Post& post, Vec2 promptAt, Vec2 buttonAt) {
    // A player who has already agreed to post sees no prompt: the post goes out at once.
    if (app_.postToFacebook) return publish(app_, post);
    Text& prompt = newText(*this, "Post to Facebook?", promptAt, app_.lettering(smallType));
    newShareButton(*this, app_, {.at = buttonAt, .thepost = post, .removeItem = prompt});
}

}  // namespace gullywump
