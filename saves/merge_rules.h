#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace gullywump {

using SettingValue = std::variant<double, std::string>;
using SettingRows = std::map<std::string, SettingValue>;

/// The number, or the one that a text spells.
std::optional<double> numberSpelledBy(const SettingValue& value);

/// The number as progress, an unlock or a score: none for what spells no number, or for one so
/// large that no progress comes near it, which is junk that any progress replaces.
std::optional<double> progressIn(const SettingValue& value);

/// How a value merges with the one that a store holds under its key. It is judged again at every
/// write, for the store may have been changed or replaced since the game read it.
enum class Overwrites {
    anything,      ///< The player's latest choice.
    nothing,       ///< A default, or what was only read: it fills a gap.
    lowerNumbers,  ///< Progress: the larger number wins, and any number wins over no number.
};

/// Which stored names (upper-cased) hold progress, which only rises whatever call saved it. The
/// part of the game that makes those names tells it, so that a renamed key keeps its rule.
using ProgressKeys = bool (*)(std::string_view name);

/// Whether saving the value over what is stored changes it.
bool replaces(const SettingValue& value, Overwrites overwrites,
              const std::optional<SettingValue>& stored);

struct SettingWrite {
    SettingValue value;
    Overwrites overwrites = Overwrites::anything;
};
using SettingWrites = std::map<std::string, SettingWrite>;

}  // namespace gullywump
