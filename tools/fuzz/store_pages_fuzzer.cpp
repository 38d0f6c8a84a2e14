// Reads each input as a damaged settings file. Any rows, or none, are fine; a crash, a hang or a
// sanitizer's report is a fault.

#include <unistd.h>

#include <fstream>

#include "saves/store_pages.h"

namespace {

/// A file of this process's own, as the fuzzer's jobs share the folder, and gone when it ends.
struct ScratchFile {
    ~ScratchFile() {
        std::error_code ignored;
        remove(path, ignored);
    }
    const gullywump::Path path = std::filesystem::temp_directory_path() /
                                 ("gullywump-store-" + std::to_string(getpid()) + ".db");
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const ScratchFile scratch;
    const gullywump::Path& file = scratch.path;
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    gullywump::readSettingsPages(file);
    return 0;
}
