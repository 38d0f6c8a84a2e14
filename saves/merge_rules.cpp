/*
 * Decides whether a value may take the place of a stored one, reading numbers and texts that spell
 * numbers alike.
 */
#include "saves/merge_rules.h"

#include <cmath>

#include "engine/core/parse_number.h"

namespace gullywump {
namespace {

/// No unlock or score that the game saves comes near it.
constexpr double beyondAnyProgress = 1e15;

}  // namespace

std::optional<double> numberSpelledBy(const SettingValue& value) {
    if (const auto* number = std::get_if<double>(&value)) return *number;
    return parseNumber<double>(std::get<std::string>(value));
}

std::optional<double> progressIn(const SettingValue& value) {
    const auto number = numberSpelledBy(value);
    // NaN and infinity fail this comparison too, so they never count as progress.
    return number && std::abs(*number) < beyondAnyProgress ? number : std::nullopt;
}

bool replaces(const SettingValue& value, Overwrites overwrites,
              const std::optional<SettingValue>& stored) {
    if (!stored) return true;
    // A number and a text that spells it are unequal here, and go on to the rule.
    if (*stored == value) return false;
    switch (overwrites) {
        case Overwrites::anything: return true;
        case Overwrites::nothing: return false;
        case Overwrites::lowerNumbers: {
            const auto before = progressIn(*stored);
            const auto after = progressIn(value);
            // 7 replaces 5 or "junk"; 3 does not replace 5, nor 5 "5".
            return after && (!before || *after > *before);
        }
    }
    return true;
}

}  // namespace gullywump
