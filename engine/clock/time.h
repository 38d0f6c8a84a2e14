#pragma once

#include <chrono>
#include <cstdint>

namespace gullywump {

using namespace std::chrono_literals;

/// Every per-frame constant of the game is tuned to this rate, whatever the monitor does.
constexpr int framesPerSecond = 30;

using Milliseconds = std::chrono::milliseconds;
using Frames = std::chrono::duration<std::int64_t, std::ratio<1, framesPerSecond>>;

}  // namespace gullywump
