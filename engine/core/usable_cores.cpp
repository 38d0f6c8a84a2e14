#include "engine/core/usable_cores.h"

#include <sched.h>

#include <algorithm>
#include <cstdint>
#include <thread>
#include <vector>

#include "engine/core/parse_number.h"

namespace gullywump {
namespace {

/// No machine has more, and a quota that pays for more is no quota.
constexpr std::int64_t mostCores = std::int64_t{1} << 20;

/// The affinity's cores, or none if the system will not say.
std::optional<int> affinityCores() {
    cpu_set_t cores;
    CPU_ZERO(&cores);
    if (sched_getaffinity(0, sizeof cores, &cores) != 0) return std::nullopt;
    const int count = CPU_COUNT(&cores);
    return count > 0 ? std::optional(count) : std::nullopt;
}

/// A line of `/proc/self/cgroup` is "id:controllers:path"; the group's path, if the line is the
/// hierarchy's.
std::optional<std::string_view> groupIn(Hierarchy hierarchy, std::string_view line) {
    const auto first = line.find(':');
    const auto second = line.find(':', first + 1);
    if (first == line.npos || second == line.npos) return std::nullopt;
    const std::string_view id = line.substr(0, first);
    std::string_view controllers = line.substr(first + 1, second - first - 1);
    const std::string_view group = line.substr(second + 1);
    if (hierarchy == Hierarchy::unified) {
        return id == "0" && controllers.empty() ? std::optional(group) : std::nullopt;
    }
    while (!controllers.empty()) {
        const auto comma = std::min(controllers.find(','), controllers.size());
        if (controllers.substr(0, comma) == "cpu") return group;
        controllers.remove_prefix(std::min(comma + 1, controllers.size()));
    }
    return std::nullopt;
}

/// The folders from the hierarchy's root down to the group's own, the root first. The kernel
/// shows a group beyond the reader's own namespace by climbing out of its root with "..": its
/// quota cannot be seen, so only the root's counts.
std::vector<Path> foldersDownTo(std::string_view group) {
    std::vector<Path> folders{Path()};
    for (const Path& part : Path(group).relative_path()) {
        if (part == "..") return {Path()};
        if (!part.empty() && part != ".") folders.push_back(folders.back() / part);
    }
    return folders;
}

std::optional<int> quotaOf(Hierarchy hierarchy, const Path& folder) {
    if (hierarchy == Hierarchy::unified) {
        const auto cpuMax = readFile(folder / "cpu.max");
        return cpuMax ? coresOfQuota(*cpuMax) : std::nullopt;
    }
    const auto quota = readFile(folder / "cpu.cfs_quota_us");
    const auto period = readFile(folder / "cpu.cfs_period_us");
    return quota && period ? coresOfQuota(*quota + ' ' + *period) : std::nullopt;
}

}  // namespace

std::optional<int> coresOfQuota(std::string_view cpuMax) {
    const auto space = cpuMax.find(' ');
    if (space == std::string_view::npos) return std::nullopt;
    const auto quota = parseNumber<std::int64_t>(cpuMax.substr(0, space));
    const auto period = parseNumber<std::int64_t>(cpuMax.substr(space + 1));
    if (!quota || !period || *quota <= 0 || *period <= 0) return std::nullopt;
    const std::int64_t wholeCores = *quota / *period + (*quota % *period != 0);
    return static_cast<int>(std::min(wholeCores, mostCores));
}

std::optional<int> quotaCores(Hierarchy hierarchy, const Path& mount, std::string_view selfCgroup) {
    std::optional<int> tightest;
    for (std::size_t start = 0; start < selfCgroup.size();) {
        const std::size_t end = std::min(selfCgroup.find('\n', start), selfCgroup.size());
        const auto group = groupIn(hierarchy, selfCgroup.substr(start, end - start));
        start = end + 1;
        if (!group) continue;
        // Each group up to the root may set a quota of its own.
        for (const Path& folder : foldersDownTo(*group)) {
            if (const auto cores = quotaOf(hierarchy, mount / folder)) {
                tightest = std::min(tightest.value_or(*cores), *cores);
            }
        }
    }
    return tightest;
}

int usableCores() {
    int cores = affinityCores().value_or(static_cast<int>(std::thread::hardware_concurrency()));
    if (const auto self = readFile("/proc/self/cgroup")) {
        for (const auto& [hierarchy, mount] : {std::pair{Hierarchy::unified, "/sys/fs/cgroup"},
                                               std::pair{Hierarchy::cpu, "/sys/fs/cgroup/cpu"}}) {
            if (const auto quota = quotaCores(hierarchy, mount, *self)) {
                cores = std::min(cores, *quota);
            }
        }
    }
    return std::max(cores, 1);
}

}  // namespace gullywump
