/*
 * Turns progress rows into a text and back. The text is a heading, one line per row with name,
 * kind and value parted by tabs, and a closing check line computed over all that precedes it.
 * Reading verifies that check first, then the heading, then each row, and gives up the whole copy
 * at the first thing that does not fit.
 */
#include "saves/progress_copy.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "engine/core/parse_number.h"

namespace gullywump {
namespace {

constexpr std::string_view heading = "gullywump progress 1\n";
constexpr std::string_view checkWord = "check ";

/// CRC-32, as zip and PNG take it: it tells any change of up to 32 bits in a row.
std::uint32_t checkOf(std::string_view text) {
    static const auto table = [] {
        std::array<std::uint32_t, 256> entries{};
        for (std::uint32_t byte = 0; byte < 256; ++byte) {
            // Each entry is its byte after eight shifts: 128 reaches 1 after seven, and the eighth
            // makes it 0xEDB88320.
            std::uint32_t sum = byte;
            for (int bit = 0; bit < 8; ++bit)
                sum = (sum & 1) != 0 ? 0xEDB88320 ^ (sum >> 1) : sum >> 1;
            entries[byte] = sum;
        }
        return entries;
    }();
    // Starting from zero, leading zero bytes would leave the sum unchanged and go unnoticed.
    std::uint32_t sum = 0xFFFFFFFF;
    for (const char letter : text)
        sum = table[(sum ^ static_cast<unsigned char>(letter)) & 0xFF] ^ (sum >> 8);
    return sum ^ 0xFFFFFFFF;
}

std::string checkLineOf(std::string_view text) {
    char line[32];
    // Padding to eight digits gives every sum one spelling, which the reader compares as text.
    std::snprintf(line, sizeof line, "%08x\n", static_cast<unsigned>(checkOf(text)));
    return std::string(checkWord) + line;
}

/// Tabs and line ends part a copy's fields and rows, so within one they are written escaped.
std::string escaped(std::string_view text) {
    std::string out;
    for (const char letter : text) {
        switch (letter) {
            // The backslash is escaped too, or a name holding a backslash and a "t" would come
            // back with a tab.
            case '\\': out += "\\\\"; break;
            case '\t': out += "\\t"; break;
            case '\n': out += "\\n"; break;
            default: out += letter;
        }
    }
    return out;
}

std::optional<std::string> unescaped(std::string_view text) {
    std::string out;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '\\') {
            out += text[at];
            continue;
        }
        // A backslash at the very end escapes nothing, so the text is refused.
        if (++at == text.size()) return std::nullopt;
        switch (text[at]) {
            case '\\': out += '\\'; break;
            case 't': out += '\t'; break;
            case 'n': out += '\n'; break;
            default: return std::nullopt;
        }
    }
    return out;
}

// Gives one part more than there are separators, so "a\n" yields "a" and an empty part. The parts
// are views, valid only while `text` is.
std::vector<std::string_view> split(std::string_view text, char at) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(at, start);
        parts.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

}  // namespace

std::string progressCopyText(const SettingRows& progress) {
    std::string text(heading);
    for (const auto& [name, value] : progress) {
        text += escaped(name);
        if (const double* number = std::get_if<double>(&value)) {
            char spelled[32];
            // This is the shortest spelling that reads back as the same double, whatever the
            // locale; 32 characters are ample.
            const auto end = std::to_chars(spelled, spelled + sizeof spelled, *number).ptr;
            text += "\tN\t" + std::string(spelled, end);
        } else {
            text += "\tC\t" + escaped(std::get<std::string>(value));
        }
        text += '\n';
    }
    return text + checkLineOf(text);
}

std::optional<SettingRows> progressInCopy(std::string_view text) {
    // Searched from the end, because a name or a text may itself contain this word. Anything after
    // the check line makes the comparison fail.
    const std::size_t checkAt = text.rfind(checkWord);
    if (checkAt == std::string_view::npos ||
        text.substr(checkAt) != checkLineOf(text.substr(0, checkAt)))
        return std::nullopt;
    const std::string_view rows = text.substr(0, checkAt);
    if (!rows.starts_with(heading)) return std::nullopt;
    SettingRows progress;
    for (const std::string_view line : split(rows.substr(heading.size()), '\n')) {
        // The last row's line end leaves an empty part behind it.
        if (line.empty()) continue;
        const std::vector<std::string_view> fields = split(line, '\t');
        // Tabs inside a field were escaped, so a sound row has exactly two.
        if (fields.size() != 3) return std::nullopt;
        const auto name = unescaped(fields[0]);
        if (!name || name->empty()) return std::nullopt;
        if (fields[1] == "N") {
            const auto number = parseNumber<double>(fields[2]);
            if (!number) return std::nullopt;
            // If a name occurs twice, the later row wins.
            progress[*name] = *number;
        } else if (fields[1] == "C") {
            auto words = unescaped(fields[2]);
            if (!words) return std::nullopt;
            progress[*name] = std::move(*words);
        } else {
            return std::nullopt;
        }
    }
    return progress;
}

}  // namespace gullywump
