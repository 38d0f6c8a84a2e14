#pragma once

#include <sys/resource.h>

#include <csignal>

namespace gullywump {

/// No file of this process grows past `bytes` while this lasts, as on a disk that is full beyond
/// them: a write that crosses the mark is cut short, and the next one fails.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes = 0) : signal_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &before_);
        rlimit full = before_;
        full.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &full);
    }
    FullDisk(const FullDisk&) = delete;
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, signal_);
    }

private:
    rlimit before_{};
    void (*signal_)(int) = nullptr;
};

}  // namespace gullywump
