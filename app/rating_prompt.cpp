#include "app/rating_prompt.h"

#include "engine/core/parse_number.h"

namespace gullywump {
namespace {

constexpr long neverAskAgain = -1;
constexpr std::size_t mostCounterBytes = 64;  // Any count that the game writes, and blanks.

enum Answer : std::size_t { rate, notNow, dontAskAgain };

void store(Engine& engine, const Path& file, long launches) {
    // A count that is lost only puts the question off.
    if (!replaceFile(file, std::to_string(launches))) {
        engine.host.console << "gullywump: cannot write " << file.string() << '\n';
    }
}

}  // namespace

void offerRating(Engine& engine, int every, const std::string& link) {
    const Path file = engine.host.documentsFolder / "crossRate.txt";
    const OwnFile counter = readOwnFile(file, mostCounterBytes, engine.host.console);
    // A counter that is there but cannot be read may say "never again": it is left as it is, and
    // nothing asked.
    if (counter.isUnreadable) return;
    const long before = parseNumber<int>(counter.content.value_or("")).value_or(0);
    if (before == neverAskAgain) return;

    const long launches = before + 1;
    if (launches % every != 0) return store(engine, file, launches);

    // Nothing is stored until the player answers, so an unanswered question comes again.
    engine.alerts.show({
        .message = "If you like this app, please consider leaving a rating in the AppStore.",
        .buttons = {"Rate", "Not Now", "Don't Ask Again"},
        .onClick =
            [&engine, file, launches, link](std::size_t answer) {
                if (answer == rate) engine.openUrl(link);
                store(engine, file, answer == dontAskAgain ? neverAskAgain : launches);
            },
    });
}

}  // namespace gullywump
