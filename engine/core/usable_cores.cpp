#include "engine/core/usable_cores.h"

#include <sched.h>

#include <algorithm>
#include <charconv>
#include <thread>

namespace gullywump {
namespace {

std::optional<long> numberIn(std::string_view text) {
    long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

/// The affinity's cores, or none if the system will not say.
std::optional<int> affinityCores() {
    cpu_set_t cores;
    CPU_ZERO(&cores);
    if (sched_getaffinity(0, sizeof cores, &cores) != 0) return std::nullopt;
    const int count = CPU_COUNT(&cores);
    return count > 0 ? std::optional(count) : std::nullopt;
}

}  // namespace

std::optional<int> coresOfQuota(std::string_view cpuMax) {
    while (!cpuMax.empty() && cpuMax.back() == '\n') cpuMax.remove_suffix(1);
    const auto space = cpuMax.find(' ');
    if (space == std::string_view::npos) return std::nullopt;
    const auto quota = numberIn(cpuMax.substr(0, space));
    const auto period = numberIn(cpuMax.substr(space + 1));
    if (!quota || !period || *quota <= 0 || *period <= 0) return std::nullopt;
    return static_cast<int>(std::min<long>((*quota + *period - 1) / *period, 1 << 20));
}

std::optional<int> quotaCores(const Path& mount, std::string_view selfCgroup) {
    // The unified hierarchy's line is "0::/path".
    constexpr std::string_view unified = "0::/";
    std::optional<int> tightest;
    for (std::size_t start = 0; start < selfCgroup.size();) {
        const std::size_t end = std::min(selfCgroup.find('\n', start), selfCgroup.size());
        const std::string_view line = selfCgroup.substr(start, end - start);
        start = end + 1;
        if (!line.starts_with(unified)) continue;
        // Each group up to the root may set a quota of its own.
        for (Path group = line.substr(unified.size());; group = group.parent_path()) {
            if (const auto text = readFile(mount / group / "cpu.max")) {
                if (const auto cores = coresOfQuota(*text)) {
                    tightest = std::min(tightest.value_or(*cores), *cores);
                }
            }
            if (group.empty()) break;
        }
    }
    return tightest;
}

int usableCores() {
    int cores = affinityCores().value_or(static_cast<int>(std::thread::hardware_concurrency()));
    if (const auto self = readFile("/proc/self/cgroup")) {
        if (const auto quota = quotaCores("/sys/fs/cgroup", *self)) cores = std::min(cores, *quota);
    }
    return std::max(cores, 1);
}

}  // namespace gullywump
