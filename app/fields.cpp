/*
 * Reads TOML tables strictly, so that a mistake in a data file is reported with its line instead
 * of being ignored. The public read parses the file and passes the root table to the private one,
 * which runs the caller's reader and then refuses keys that the reader never asked for. Nested
 * tables go through that same private read, so the check applies at their level too. Lookups
 * convert through Kind, and faults end in refuse, which throws DataError.
 */
#include "app/fields.h"

#include <toml++/toml.h>

#include <set>

namespace gullywump {
namespace {

// Far beyond anything that a level needs, and well within what the physics can take.
constexpr double largestNumber = 10000;

[[noreturn]] void refuse(const Path& file, const toml::source_region& where,
                         std::string_view reason) {
    throw DataError(file.string() + ':' + std::to_string(where.begin.line) + ": " +
                    std::string(reason));
}

/// How each type is taken from TOML, and what to call it when that fails.
template <class T>
struct Kind;

template <>
struct Kind<bool> {
    static std::string name() { return "true or false"; }
    static auto from(const toml::node& node) { return node.value_exact<bool>(); }
};

template <>
struct Kind<int> {
    static std::string name() { return "a whole number"; }
    static auto from(const toml::node& node) {
        // The integer test keeps out 2.0, which value would otherwise convert to 2. An integer too
        // large for int gives nothing, and so is refused as well.
        return node.is_integer() ? node.value<int>() : std::nullopt;
    }
};

template <>
struct Kind<float> {
    static std::string name() {
        // The cast to int makes the message say 10000 and not 10000.000000.
        const auto bound = std::to_string(static_cast<int>(largestNumber));
        return "a number from -" + bound + " to " + bound;
    }
    static std::optional<float> from(const toml::node& node) {
        const auto number = node.is_number() ? node.value<double>() : std::nullopt;
        // TOML allows nan and inf. Both fail this comparison, so neither reaches the game. A whole
        // number such as 3 is accepted and becomes 3.0F.
        if (number && std::abs(*number) <= largestNumber) return static_cast<float>(*number);
        return std::nullopt;
    }
};

template <>
struct Kind<std::string> {
    static std::string name() { return "a text"; }
    static auto from(const toml::node& node) { return node.value_exact<std::string>(); }
};

template <class T>
struct Kind<std::vector<T>> {
    static std::string name() { return "a list, each item " + Kind<T>::name(); }
    static std::optional<std::vector<T>> from(const toml::node& node) {
        if (!node.is_array()) return std::nullopt;
        std::vector<T> items;
        for (const toml::node& each : *node.as_array()) {
            const auto item = Kind<T>::from(each);
            // One bad item refuses the whole list, so a caller never gets a shortened one. An
            // empty list is valid and gives an empty vector.
            if (!item) return std::nullopt;
            items.push_back(*item);
        }
        return items;
    }
};

}  // namespace

struct Fields::Source {
    const Path& file;
    const toml::table& table;
    std::set<const toml::node*> used;

    // Marks the key's node as asked for and returns it. An absent key puts a null in the set,
    // which is harmless because no value in the table has a null address.
    const toml::node* use(std::string_view key) { return *used.insert(table.get(key)).first; }
};

void Fields::read(const Path& file, const Reader& reader) {
    const auto text = readFile(file);
    if (!text) throw DataError(file.string() + ": missing or unreadable");
    try {
        // The parsed table is a temporary that lives only for this call, so a reader must copy out
        // what it needs and not keep its Fields.
        read({file, toml::parse(*text)}, reader);
    } catch (const toml::parse_error& error) {
        refuse(file, error.source(), error.description());
    }
}

void Fields::read(Source source, const Reader& reader) {
    // Fields refers to this function's own source, so what the reader looks up shows in the used
    // set checked below.
    Fields fields(source);
    reader(fields);
    for (const auto& [key, value] : source.table) {
        // This runs after the reader has returned, so a reader must ask for optional keys even
        // when it has no use for their values.
        if (!source.used.contains(&value)) fields.fail(key.str(), "is not known here");
    }
}

template <class T>
std::optional<T> Fields::find(std::string_view key) {
    const toml::node* node = source_.use(key);
    // Absence is left to the caller to judge, whereas a value of the wrong type always throws
    // below.
    if (node == nullptr) return std::nullopt;
    if (auto value = Kind<T>::from(*node)) return value;
    fail(key, "must be " + Kind<T>::name());
}

// The template's body is visible only in this file, so a further type needs a line here as well as
// its Kind.
template std::optional<bool> Fields::find(std::string_view);
template std::optional<int> Fields::find(std::string_view);
template std::optional<float> Fields::find(std::string_view);
template std::optional<std::string> Fields::find(std::string_view);
template std::optional<std::vector<float>> Fields::find(std::string_view);
template std::optional<std::vector<std::string>> Fields::find(std::string_view);

std::optional<char> Fields::findLetter(std::string_view key, std::string_view letters) {
    const auto text = find<std::string>(key);
    if (!text) return std::nullopt;
    // The size is tested first, so front is never called on an empty text. With the letters LR, L
    // passes, while LR and X are refused.
    if (text->size() != 1 || letters.find(text->front()) == std::string_view::npos) {
        fail(key, "must be one of the letters " + std::string(letters));
    }
    return text->front();
}

bool Fields::table(std::string_view key, const Reader& reader) {
    const toml::node* node = source_.use(key);
    if (node == nullptr) return false;
    if (!node->is_table()) fail(key, "must be a table");
    // The nested table gets a fresh used set, so its unknown keys are found when its own reader
    // ends.
    read({source_.file, *node->as_table()}, reader);
    return true;
}

bool Fields::tables(std::string_view key, const Reader& reader) {
    const toml::node* node = source_.use(key);
    if (node == nullptr) return false;
    if (!node->is_array_of_tables()) fail(key, "must be a list of tables");
    for (const toml::node& each : *node->as_array()) read({source_.file, *each.as_table()}, reader);
    return true;
}

void Fields::fail(std::string_view key, const std::string& reason) const {
    const toml::node* node = source_.table.get(key);
    // A missing key has no line of its own, so the message points to the table that should hold
    // it.
    refuse(source_.file, node != nullptr ? node->source() : source_.table.source(),
           '\'' + std::string(key) + "' " + reason);
}

}  // namespace gullywump
