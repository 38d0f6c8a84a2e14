#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/files.h"
#include "engine/core/geometry.h"

namespace gullywump {

/// A fault in a data file, told as "file:line: reason".
struct DataError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One table of a TOML file, read strictly: a key that is missing, of the wrong type, out of range
/// or never asked for throws DataError.
class Fields {
public:
    using Reader = std::function<void(Fields&)>;

    static void read(const Path& file, const Reader& reader);

    /// For bool, int, float and std::string, and vectors of the last two.
    template <class T>
    std::optional<T> find(std::string_view key);

    template <class T>
    T get(std::string_view key) {
        if (auto value = find<T>(key)) return *std::move(value);
        fail(key, "is missing");
    }

    template <class T>
    std::optional<T> findBetween(std::string_view key, T lowest, T highest) {
        const auto value = find<T>(key);
        if (value && !(*value >= lowest && *value <= highest)) {
            fail(key, "must be from " + std::to_string(static_cast<long>(lowest)) + " to " +
                          std::to_string(static_cast<long>(highest)));
        }
        return value;
    }

    template <class T>
    T getBetween(std::string_view key, T lowest, T highest) {
        if (const auto value = findBetween(key, lowest, highest)) return *value;
        fail(key, "is missing");
    }

    bool flag(std::string_view key) { return find<bool>(key).value_or(false); }

    /// The keys `x` and `y`.
    Vec2 point() { return {get<float>("x"), get<float>("y")}; }

    /// A text of one of the `letters`.
    std::optional<char> findLetter(std::string_view key, std::string_view letters);

    /// Reads the table under `key`, or each of the array of tables there. False if there is none.
    bool table(std::string_view key, const Reader& reader);
    bool tables(std::string_view key, const Reader& reader);

    [[noreturn]] void fail(std::string_view key, const std::string& reason) const;

private:
    struct Source;

    explicit Fields(Source& source) : source_(source) {}
    static void read(Source source, const Reader& reader);

    Source& source_;
};

}  // namespace gullywump
