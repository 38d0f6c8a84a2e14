#pragma once

// For the tests that run a program or a script of the project's, as a user would from a shell.

#include <sys/wait.h>
#include <cstdio>
#include <string>

#include "engine/core/files.h"

namespace gullywump {

struct Finished {
    int status = -1;
    std::string output;  // Standard output and standard error, as they came.
};

/// Runs a command line in sh, and answers its exit status and all it printed.
inline Finished runShell(const std::string& command) {
    Finished finished;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr) return finished;
    char buffer[4096];
    for (size_t got; (got = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        finished.output.append(buffer, got);
    const int status = pclose(pipe);
    finished.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return finished;
}

/// A word that sh takes as it is.
inline std::string quoted(const std::string& word) {
    std::string quoted = "'";
    for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

/// A file of the project's own, such as one of its scripts.
inline Path projectFile(const std::string& name) { return Path(GULLYWUMP_SOURCE_FOLDER) / name; }

/// The folder of the program that runs the tests, where the build puts every program.
inline Path programsFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace gullywump
