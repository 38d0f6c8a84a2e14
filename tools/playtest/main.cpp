/*
 * Turns the command line into options, builds one driver and lets it take commands from standard
 * input until they run out. The exit status is 0 when no command was bad, 1 when one was or an
 * exception got out, and 2 for bad usage. The options are all read before the driver is built, so
 * bad usage starts no game.
 */
#include "engine/core/parse_number.h"
#include "tools/playtest/interpreter.h"

namespace gullywump {
namespace {

constexpr const char* usage =
    "usage: playtest [--documents DIR] [--seed N] [--platform NAME] [--size 960x640] [--listen]\n";

bool readSize(const std::string& text, Photographer& photographer) {
    constexpr int largest = 8192;
    const auto cross = text.find('x');
    if (cross == std::string::npos) return false;
    // A part that is no number becomes 0, which the test on the shorter side refuses: "x640" gives
    // 0 by 640.
    photographer.width = parseNumber<int>(text.substr(0, cross)).value_or(0);
    photographer.height = parseNumber<int>(text.substr(cross + 1)).value_or(0);
    const auto [shorter, longer] = std::minmax(photographer.width, photographer.height);
    return shorter > 0 && longer <= largest;
}

// False stands alike for an unknown name, a bad size and a seed that does not parse; run() answers
// each with the usage line.
bool readOption(const std::string& name, const std::string& value, DriverOptions& options,
                Photographer& photographer) {
    if (name == "--size") return readSize(value, photographer);
    if (name == "--documents") {
        options.documents = value;
    } else if (name == "--platform") {
        options.platform = value;
    } else if (const auto seed = parseNumber<std::uint32_t>(value); seed && name == "--seed") {
        options.seed = *seed;
    } else {
        return false;
    }
    return true;
}

int run(const std::vector<std::string>& arguments) {
    DriverOptions options;
    Photographer photographer;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == "--listen") {
            options.listens = true;
        } else if (i + 1 == arguments.size() ||
                   !readOption(arguments[i], arguments[i + 1], options, photographer)) {
            std::cerr << usage;
            return 2;
        } else {
            ++i;  // Past its value.
        }
    }
    Driver driver(options);
    return interpret(driver, std::cin, std::cout, photographer) ? 0 : 1;
}

}  // namespace
}  // namespace gullywump

int main(int argc, char** argv) {
    try {
        return gullywump::run({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        std::cerr << "playtest: " << error.what() << '\n';
        return 1;
    }
}
