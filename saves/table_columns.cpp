/*
 * Takes the column names out of a CREATE TABLE statement without parsing the SQL in full.
 * columnsMadeBy cuts the text between the outer brackets into definitions, and firstName takes the
 * leading name from each. One definition without a name empties the whole list, since a gap would
 * shift the columns after it.
 */
#include "saves/table_columns.h"

#include <algorithm>
#include <array>

namespace gullywump {
namespace {

constexpr std::array constraintWords = {"constraint", "primary", "unique", "check", "foreign"};

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](unsigned char letter) {
        // Only A to Z change, whatever the locale, just as SQLite ignores case for ASCII letters
        // alone.
        return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a')
                                              : static_cast<char>(letter);
    });
    return lower;
}

char closingQuote(char opening) {
    switch (opening) {
        case '"':
        case '\'':
        case '`': return opening;
        case '[': return ']';
        // No quote opens here; callers test the 0 as false.
        default: return 0;
    }
}

bool isBlank(char letter) {
    return letter == ' ' || letter == '\t' || letter == '\n' || letter == '\r' || letter == '\f';
}

/// The name that a column definition begins with, its quotes taken off.
std::string firstName(std::string_view definition) {
    const auto start = std::ranges::find_if_not(definition, isBlank) - definition.begin();
    definition.remove_prefix(static_cast<std::size_t>(start));
    if (definition.empty()) return {};
    if (const char quote = closingQuote(definition.front())) {
        std::string name;
        for (std::size_t at = 1; at < definition.size(); ++at) {
            // So "a""b" is read as a"b, while a closing square bracket ends the name even when
            // doubled.
            if (definition[at] != quote) {
                name += definition[at];
            } else if (at + 1 < definition.size() && definition[at + 1] == quote && quote != ']') {
                name += quote;  // A doubled quote stands for itself.
                ++at;
            } else {
                return name;
            }
        }
        return {};
    }
    // A bracket ends the name as a blank does, so CHECK(x > 0) still gives CHECK.
    const auto end = std::ranges::find_if(
        definition, [](char letter) { return isBlank(letter) || letter == '('; });
    return std::string(definition.begin(), end);
}

}  // namespace

std::vector<std::string> columnsMadeBy(std::string_view createTable) {
    const std::size_t open = createTable.find('(');
    if (open == std::string_view::npos) return {};

    // Split at the commas that lie outside brackets and quotes.
    std::vector<std::string_view> definitions;
    std::size_t start = open + 1;
    int depth = 0;
    char quote = 0;
    for (std::size_t at = start; at < createTable.size(); ++at) {
        const char letter = createTable[at];
        if (quote) {
            // A doubled quote closes here and opens again on the next letter, so it needs no case
            // of its own.
            if (letter == quote) quote = 0;
        } else if (const char closing = closingQuote(letter)) {
            quote = closing;
        } else if (letter == '(') {
            ++depth;
        } else if (letter == ',' && depth == 0) {
            definitions.push_back(createTable.substr(start, at - start));
            start = at + 1;
        } else if (letter == ')' && depth-- == 0) {
            // The test above lowers depth at each closing bracket. VARCHAR(50) takes it from 0 to
            // 1 and back, and the statement's own last bracket takes it to -1, which the check
            // after the loop relies on.
            definitions.push_back(createTable.substr(start, at - start));
            break;
        }
    }
    if (depth >= 0) return {};  // Never closed.

    std::vector<std::string> columns;
    for (const std::string_view definition : definitions) {
        std::string name = firstName(definition);
        if (name.empty()) return {};
        // SQL puts table constraints after the columns, so the first one ends the list.
        if (std::ranges::find(constraintWords, lowerCase(name)) != constraintWords.end()) break;
        columns.push_back(lowerCase(name));
    }
    return columns;
}

}  // namespace gullywump
