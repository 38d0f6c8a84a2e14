#pragma once

#include "saves/settings_database.h"

namespace gullywump {

/// The rows of `tb_settings`, read straight from the pages of an SQLite file however damaged, so
/// that a damaged page costs only its own rows. No byte of the file is trusted.
SettingRows readSettingsPages(const Path& file);

}  // namespace gullywump
