/*
 * Reads the pieces off a stream; a lone empty piece, as an empty text cut at "|" gives, becomes no
 * pieces.
 */
#include "app/split.h"

#include <sstream>

namespace gullywump {

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream stream(text + '|');
    for (std::string piece; std::getline(stream, piece, separator);) pieces.push_back(piece);
    if (pieces.size() == 1 && pieces.front().empty()) pieces.clear();
    return pieces;
}

}  // namespace gullywump
