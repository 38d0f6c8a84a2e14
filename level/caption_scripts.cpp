/*
 * Reads caption files into checked lists, and turns such a list into a script with one timed entry
 * for each caption. Nothing is drawn until the level's clock reaches an entry's frame, and only
 * then is the text made and placed.
 */
#include "level/caption_scripts.h"

#include "play/floating_text.h"
#include "play/hero/hero.h"

namespace gullywump {
namespace {

// Beside the hero there is room for about sixteen letters.
constexpr std::pair<std::string_view, Vec2> sides[] = {
    {"right", {125, 0}}, {"left", {-125, 0}}, {"above", {0, -100}}, {"below", {0, 100}}};

constexpr int lastFrame = 1'000'000;
constexpr int longestDelay = 100'000;
constexpr int largestFont = 100;

Vec2 readSide(Fields& fields) {
    const auto side = fields.get<std::string>("side");
    for (const auto& [name, offset] : sides) {
        if (side == name) return offset;
    }
    fields.fail("side", R"(must be "right", "left", "above" or "below")");
}

// Joins the lines with bars: "Hold", " " and "Tap" become "Hold| |Tap".
std::string readLines(Fields& fields) {
    const auto lines = fields.get<std::vector<std::string>>("lines");
    if (lines.empty()) fields.fail("lines", "must hold a line");
    std::string text;
    for (const std::string& line : lines) {
        // An empty first line would leave the text empty, and the next line would then be joined
        // without its bar.
        if (line.empty()) fields.fail("lines", R"(must each hold something, " " for a blank line)");
        // A bar inside a line would split it in two.
        if (line.find('|') != std::string::npos) fields.fail("lines", "must not hold a |");
        text += (text.empty() ? "" : "|") + line;
    }
    return text;
}

}  // namespace

std::vector<Caption> readCaptionFile(const Path& file) {
    std::vector<Caption> captions;
    Fields::read(file, [&](Fields& module) {
        const bool hasCaptions = module.tables("captions", [&](Fields& fields) {
            // Frames start at 1 because the level counts up before it runs the script, so an entry
            // for frame 0 would not be reached.
            Caption caption{.frame = fields.getBetween("frame", 1, lastFrame),
                            .offset = readSide(fields),
                            .text = readLines(fields)};
            // A frame holds one entry, so the later of two would silence the earlier.
            if (std::ranges::count(captions, caption.frame, &Caption::frame) > 0) {
                fields.fail("frame", "is taken: " + std::to_string(caption.frame));
            }
            // Without this key the caption keeps its default delay. A delay of 0 is allowed and is
            // not the same as none.
            if (const auto delay = fields.findBetween("delay", 0, longestDelay)) {
                caption.delay = Milliseconds(*delay);
            }
            caption.fontsize =
                fields.findBetween("fontsize", 1.0F, float{largestFont}).value_or(caption.fontsize);
            captions.push_back(std::move(caption));
        });
        if (!hasCaptions) module.fail("captions", "is missing");
    });
    return captions;
}

// Each entry holds its own copy of the caption but only a reference to the scene, which must
// outlive the script. The level makes its script before it places the hero, so his position can be
// read only when an entry runs.
TimedScript newScript(const std::vector<Caption>& captions, PlayScene& scene) {
    TimedScript script;
    for (const Caption& caption : captions) {
        script.set(caption.frame, scene, [&scene, caption] {
            newMultiLineText(*scene.gameScreen, {.at = scene.hero->position() + caption.offset,
                                                 .text = caption.text,
                                                 .fontsize = caption.fontsize,
                                                 .delay = caption.delay});
        });
    }
    return script;
}

}  // namespace gullywump
