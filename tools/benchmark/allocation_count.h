#pragma once

namespace gullywump {

/// How many times the program has allocated with `new`, on any thread, since it started.
long allocationsSoFar();

}  // namespace gullywump
