#pragma once

#include "tools/playtest/photographer.h"

namespace gullywump {

/// Carries out one command a line, and answers each with one line of JSON. docs/tools.md lists the
/// commands. False if any of them was bad.
bool interpret(Driver& driver, std::istream& commands, std::ostream& answers,
               Photographer photographer = {});

}  // namespace gullywump
