#include "engine/core/files.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>

namespace gullywump {

std::optional<std::string> readFile(const Path& file) {
    std::error_code error;
    const auto size = file_size(file, error);
    if (error) return std::nullopt;
    std::string content(size, '\0');
    if (!std::ifstream(file, std::ios::binary).read(content.data(), std::ssize(content))) {
        return std::nullopt;
    }
    return content;
}

bool replaceFile(const Path& file, std::string_view content) {
    const Path draft = Path(file) += ".new";
    std::FILE* stream = std::fopen(draft.c_str(), "wb");
    if (stream == nullptr) return false;
    const bool written = std::fwrite(content.data(), 1, content.size(), stream) == content.size() &&
                         std::fflush(stream) == 0 && fsync(fileno(stream)) == 0;
    const bool closed = std::fclose(stream) == 0;
    if (written && closed && std::rename(draft.c_str(), file.c_str()) == 0) return true;
    std::remove(draft.c_str());
    return false;
}

}  // namespace gullywump
