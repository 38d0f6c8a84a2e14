#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "saves/merge_rules.h"

// A second place for the game's progress, apart from the store and its format: a short text of
// every unlock and high score, closed by a check that any one damaged byte fails. The store and
// its copy share no byte, so no one damaged byte takes a win back: where the store lost or lowered
// a row, the copy raises it again, and a damaged copy is passed over and written anew.

namespace gullywump {

/// More than the copy of any store that the game writes.
constexpr std::size_t mostProgressCopyBytes = 1 << 20;

/// The text of a copy of `progress`.
std::string progressCopyText(const SettingRows& progress);

/// The rows that a copy's text holds; nothing if it is damaged, or no copy.
std::optional<SettingRows> progressInCopy(std::string_view text);

}  // namespace gullywump
