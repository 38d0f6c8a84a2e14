// Reads each input as a level file and plays the level that it builds for a hundred frames. A file
// that is refused is fine; a crash, a hang or a sanitizer's report is a fault.

#include <fstream>

#include "tools/playtest/driver.h"

namespace {

using namespace gullywump;

constexpr int framesPerLevel = 100;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const TemporaryFolder folder;
    static std::ostream quiet(nullptr);
    static Driver game({.console = &quiet});

    const Path file = folder.path() / "fuzzed.toml";
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    try {
        game.levelFile(file);
    } catch (const DataError&) {
        return 0;
    }
    game.frames(framesPerLevel);
    return 0;
}
