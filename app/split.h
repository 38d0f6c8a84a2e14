#pragma once

#include <string>
#include <vector>

namespace gullywump {

/// Cuts the text, with a "|" appended, at each separator. With "|" that closes the last piece;
/// with any other separator the last piece keeps it.
std::vector<std::string> split(const std::string& text, char separator);

}  // namespace gullywump
