#pragma once

#include <optional>
#include <string_view>

#include "engine/core/files.h"

namespace gullywump {

/// How many cores this thread may run on at once: those that its CPU affinity allows, and no more
/// than its control group's CPU quota pays for. Never less than one.
int usableCores();

/// The whole cores that a control group's `cpu.max` ("quota period", or "max period") pays for,
/// rounded up; none if it sets no quota.
std::optional<int> coresOfQuota(std::string_view cpuMax);

/// The tightest quota on the way from the control group that `/proc/self/cgroup` names up to the
/// root of the hierarchy mounted at `mount`; none if none sets one.
std::optional<int> quotaCores(const Path& mount, std::string_view selfCgroup);

}  // namespace gullywump
