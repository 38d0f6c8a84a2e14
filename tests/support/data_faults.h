#pragma once

#include <gmock/gmock.h>

#include <fstream>

#include "app/fields.h"
#include "tools/playtest/temporary_folder.h"

namespace gullywump {

/// A fault written into a sound data file: what it replaces, and the line and reason to be told.
struct DataFault {
    std::string sound;
    std::string faulty;
    int line;
    std::string reason;
};

/// Each fault, written into a copy of the sound text, is refused with the file, line and reason.
inline void expectEachRefused(std::string_view soundText, std::span<const DataFault> faults,
                              const std::function<void(const Path& file)>& read) {
    const TemporaryFolder folder;
    const Path file = folder.path() / "faulty.toml";
    for (const auto& [sound, faulty, line, reason] : faults) {
        std::string text(soundText);
        std::ofstream(file) << text.replace(text.find(sound), sound.size(), faulty);
        const std::string place = file.string() + ':' + std::to_string(line) + ": ";
        EXPECT_THAT([&] { read(file); },
                    testing::ThrowsMessage<DataError>(
                        testing::AllOf(testing::StartsWith(place), testing::HasSubstr(reason))))
            << faulty;
    }
}

}  // namespace gullywump
