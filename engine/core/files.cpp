#include "engine/core/files.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <ostream>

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

bool setAside(const Path& file, const std::string& damage, std::ostream& console) {
    std::error_code error;
    Path refuge = Path(file) += ".damaged";
    for (int n = 2; exists(refuge, error); ++n)
        refuge = Path(file) += ".damaged" + std::to_string(n);
    rename(file, refuge, error);
    if (error) return false;

    console << "gullywump: " << file.string() << " is damaged (" << damage << "); it is kept as "
            << refuge.filename().string() << " and the game starts afresh\n";
    return true;
}

std::optional<std::string> readOwnFile(const Path& file, std::size_t mostBytes,
                                       std::ostream& console) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) return std::nullopt;
    // One byte more than is allowed tells a file that is too large, however large it is.
    std::string content(mostBytes + 1, '\0');
    stream.read(content.data(), std::ssize(content));
    if (stream.bad()) return std::nullopt;
    content.resize(static_cast<std::size_t>(stream.gcount()));
    if (content.size() <= mostBytes) return content;

    stream.close();
    setAside(file, "it is larger than the game ever writes", console);
    return std::nullopt;
}

}  // namespace gullywump
