#pragma once

#include <optional>
#include <string_view>

#include "engine/core/files.h"

namespace gullywump {

/// How many cores this thread may run on at once: those that its CPU affinity allows, and no more
/// than the CPU quota of its control group, or of any group above it, pays for. Never less than
/// one.
int usableCores();

/// The whole cores that a quota of "quota period" microseconds pays for (as a control group's
/// `cpu.max` says it, or "max period" for none), rounded up and at most 2^20; none if it sets no
/// quota.
std::optional<int> coresOfQuota(std::string_view cpuMax);

/// The two ways that a control group's CPU quota is kept.
enum class Hierarchy {
    unified,  ///< Version 2's: "0::/path" in `/proc/self/cgroup`, and the group's `cpu.max`.
    cpu,      ///< Version 1's cpu controller: "N:cpu,cpuacct:/path", and `cpu.cfs_quota_us`.
};

/// The tightest quota on the way from the control group that `/proc/self/cgroup` names up to the
/// root of the hierarchy mounted at `mount`; none if none sets one.
std::optional<int> quotaCores(Hierarchy hierarchy, const Path& mount, std::string_view selfCgroup);

}  // namespace gullywump
