#pragma once

#include <nlohmann/json.hpp>

#include "tools/playtest/driver.h"

namespace gullywump {

using Json = nlohmann::ordered_json;

/// The answer to `state`.
Json describe(const Driver& driver);

}  // namespace gullywump
