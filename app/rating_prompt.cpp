#include "app/rating_prompt.h"

#include "engine/core/parse_number.h"

namespace gullywump {
namespace {

constexpr long neverAskAgain = -1;
constexpr std::size_t mostCounterBytes = 64;  // Any count that the game writes, and blanks.

enum Answer : std::size_t { rate, notNow, dontAskAgain };

void store(const Path& file, long launches) {
    // A count that is lost only puts the question off.
    std::ignore = replaceFile(file, std::to_string(launches));
}

}  // namespace

void offerRating(Engine& engine, int every, const std::string& link) {
    const Path file = engine.host.documentsFolder / "crossRate.txt";
    const auto counter = readOwnFile(file, mostCounterBytes, engine.host.console);
    const long before = parseNumber<int>(counter.value_or("")).value_or(0);
    if (before == neverAskAgain) return;

    const long launches = before + 1;
    if (launches % every != 0) return store(file, launches);

    // Nothing is stored until the player answers, so an unanswered question comes again.
    engine.alerts.show({
        .message = "If you like this app, please consider leaving a rating in the AppStore.",
        .buttons = {"Rate", "Not Now", "Don't Ask Again"},
        .onClick =
            [&engine, file, launches, link](std::size_t answer) {
                if (answer == rate) engine.openUrl(link);
                store(file, answer == dontAskAgain ? neverAskAgain : launches);
            },
    });
}

}  // namespace gullywump
