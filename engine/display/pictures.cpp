/*
 * Looks up pictures by name and learns their size in pixels from the first bytes of the file,
 * without decoding it. A name asked for before is answered from known_; a new one is measured, its
 * "@2" companion is checked for, and only then is it kept.
 */
#include "engine/display/pictures.h"

namespace gullywump {
namespace {

/// From the header of a PNG or a JPEG: its pixels may never be needed.
Size measurePicture(const Path& file) {
    const auto data = readFile(file);
    if (!data) throw AssetError(file, "no such file");
    const auto word = [&](std::size_t at) -> unsigned {
        if (at + 2 > data->size()) throw AssetError(file, "it is cut short");
        return static_cast<unsigned char>((*data)[at]) << 8 |
               static_cast<unsigned char>((*data)[at + 1]);
    };
    const auto sizeAt = [&](std::size_t width, std::size_t height) {
        return Size{static_cast<float>(word(width)), static_cast<float>(word(height))};
    };

    // A PNG holds its width and height as big-endian 32-bit numbers at bytes 16 and 20, so 18 and
    // 22 are their lower halves.
    if (data->starts_with("\x89PNG")) return sizeAt(18, 22);
    if (!data->starts_with("\xFF\xD8")) throw AssetError(file, "not a PNG or a JPEG");

    // A JPEG is a chain of segments, each a marker and a length.
    constexpr unsigned baselineFrame = 0xFFC0;
    constexpr unsigned progressiveFrame = 0xFFC2;
    // The first segment follows the two-byte start marker. A length counts its own two bytes but
    // not the marker: a segment at 2 of length 16 is followed by one at 20. With no frame found,
    // word throws at the end of the data, which ends the loop.
    std::size_t at = 2;
    while (word(at) != baselineFrame && word(at) != progressiveFrame) at += 2 + word(at + 2);
    return sizeAt(at + 7, at + 5);
}

}  // namespace

const Picture& Pictures::get(std::string_view name) {
    if (const auto found = known_.find(name); found != known_.end()) return found->second;

    const Path file = folder_ / name;
    const Picture picture{
        .name = std::string(name),
        .file = file,
        .doubleSizeFile = folder_ / (file.stem().string() + "@2" + file.extension().string()),
        .naturalSize = measurePicture(file)};
    if (!exists(picture.doubleSizeFile)) throw AssetError(picture.doubleSizeFile, "no such file");
    // A map's entries stay where they are as others join, so references handed out earlier still
    // hold.
    return known_.emplace(name, picture).first->second;
}

}  // namespace gullywump
