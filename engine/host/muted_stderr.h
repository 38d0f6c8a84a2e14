#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace gullywump {

/// Silences standard error for a moment. The system's sound and display libraries chatter there
/// about every device that they try, where the player needs just our one line.
class MutedStderr {
public:
    MutedStderr() {
        const int nowhere = open("/dev/null", O_WRONLY);
        if (saved_ >= 0) dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    MutedStderr(const MutedStderr&) = delete;
    ~MutedStderr() {
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }

private:
    int saved_ = dup(STDERR_FILENO);
};

}  // namespace gullywump
