/*
 * Checks how many cores the engine counts as its own, given the CPU quotas of Linux control groups
 * and the thread's affinity. The first test covers the sum for one quota. The next two build small
 * group trees in a temporary folder and pass in the text of a process's cgroup file, so they don't
 * depend on the machine. The last two ask the running kernel, and so compare against bounds or
 * skip where the machine sets no limit.
 */
#include "engine/core/usable_cores.h"

#include <gmock/gmock.h>
#include <sched.h>

#include "tools/playtest/temporary_folder.h"

namespace gullywump {
namespace {

TEST(UsableCores, AQuotaPaysForItsWholeCoresRoundedUp) {
    // Quota and period, divided and rounded up: 150000 / 100000 is 1.5, so 2 cores, and 20000 /
    // 100000 still gives 1. Text that isn't two positive whole numbers gives no quota. The last
    // two hold the largest 64-bit number, where adding to it before dividing would overflow, and
    // the result stops at 1 << 20.
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"400000 100000\n", 4},
        {"150000 100000", 2},
        {"20000 100000\n", 1},
        {"max 100000\n", std::nullopt},
        {"", std::nullopt},
        {"400000", std::nullopt},
        {"0 100000", std::nullopt},
        {"400000 0", std::nullopt},
        {"4e5 100000", std::nullopt},
        {"-1 100000", std::nullopt},
        {"9223372036854775807 100000", 1 << 20},
        {"9223372036854775807 1", 1 << 20},
    };
    for (const auto& [cpuMax, cores] : cases) EXPECT_EQ(coresOfQuota(cpuMax), cores) << cpuMax;
}

TEST(UsableCores, TheTightestQuotaOnTheWayToTheRootHolds) {
    const TemporaryFolder mount;
    // A failed ASSERT leaves only this lambda, which must therefore return nothing.
    const auto quota = [&](const Path& group, std::string_view cpuMax) {
        create_directories(mount.path() / group);
        ASSERT_TRUE(replaceFile(mount.path() / group / "cpu.max", cpuMax));
    };
    // In cores: no limit at the root, 3 for game, 8 for game/inner, no limit for free, and no file
    // at all in free/bare. So game/inner gets 3, its parent's tighter quota.
    quota("", "max 100000\n");
    quota("game", "300000 100000\n");
    quota("game/inner", "800000 100000\n");
    quota("free", "max 100000\n");
    create_directories(mount.path() / "free/bare");
    const std::pair<std::string_view, std::optional<int>> cases[] = {
        {"0::/game/inner\n", 3},
        {"0::/game\n", 3},
        {"0::/free/bare\n", std::nullopt},
        {"0::/\n", std::nullopt},
        {"0:://game\n", 3},
        {"0::/game/inner/\n", 3},
        {"0::/missing/deeper\n", std::nullopt},
        // Beyond this namespace's root, where only the root can be seen.
        {"0::/../outside/game\n", std::nullopt},
        // Only the unified hierarchy's line counts.
        {"4:cpu:/game\n0::/free\n", std::nullopt},
        {"4:cpu:/free\n0::/game/inner", 3},
        {"0:cpu:/game\n", std::nullopt},
        {"", std::nullopt},
        {"0::", std::nullopt},
    };
    for (const auto& [self, cores] : cases) {
        EXPECT_EQ(quotaCores(Hierarchy::unified, mount.path(), self), cores) << self;
    }
    // Now the root is the tightest, at 2 cores, and it also holds for a group outside the
    // namespace.
    quota("", "200000 100000\n");
    EXPECT_EQ(quotaCores(Hierarchy::unified, mount.path(), "0::/game/inner\n"), 2);
    EXPECT_EQ(quotaCores(Hierarchy::unified, mount.path(), "0::/../outside/game\n"), 2);
}

TEST(UsableCores, TheOlderHierarchysCpuControllerHoldsItsQuotaInTwoFiles) {
    const TemporaryFolder mount;
    const auto quota = [&](const Path& group, std::string_view microseconds) {
        create_directories(mount.path() / group);
        ASSERT_TRUE(replaceFile(mount.path() / group / "cpu.cfs_quota_us", microseconds));
        ASSERT_TRUE(replaceFile(mount.path() / group / "cpu.cfs_period_us", "100000\n"));
    };
    // Here -1 stands for no limit. Only docker/game has one, 150000 / 100000, which rounds up to
    // 2.
    quota("", "-1\n");
    quota("docker", "-1\n");
    quota("docker/game", "150000\n");
    // The cpu controller counts wherever it stands in the list, and a group without a folder falls
    // under its parent's quota.
    for (const char* self : {"4:memory:/\n2:cpu,cpuacct:/docker/game\n0::/\n",
                             "2:cpuacct,cpu:/docker/game\n", "2:cpu:/docker/game/inner\n"}) {
        EXPECT_EQ(quotaCores(Hierarchy::cpu, mount.path(), self), 2) << self;
    }
    // "cpuacct" merely starts like "cpu" and must not match it.
    EXPECT_EQ(quotaCores(Hierarchy::cpu, mount.path(), "2:cpuacct:/docker/game\n"), std::nullopt);
    EXPECT_EQ(quotaCores(Hierarchy::cpu, mount.path(), "2:cpu:/docker\n"), std::nullopt);
    EXPECT_EQ(quotaCores(Hierarchy::unified, mount.path(), "0::/docker/game\n"), std::nullopt);
}

TEST(UsableCores, WhatTheKernelWritesIsReadWhole) {
    // The kernel's files tell a size of 0 whatever they hold.
    const auto self = readFile("/proc/self/cgroup");
    ASSERT_TRUE(self.has_value());
    ASSERT_THAT(*self, testing::ContainsRegex("^[0-9]+:[^:\n]*:/"));
    // The closing newline shows that the last line was read to its end.
    EXPECT_EQ(self->back(), '\n');
    for (const auto& [hierarchy, mount] : {std::pair{Hierarchy::unified, "/sys/fs/cgroup"},
                                           std::pair{Hierarchy::cpu, "/sys/fs/cgroup/cpu"}}) {
        // Most machines may set no quota here, and then there is nothing to compare.
        if (const auto cores = quotaCores(hierarchy, mount, *self)) {
            EXPECT_GE(usableCores(), 1);
            EXPECT_LE(usableCores(), *cores);
        }
    }
}

TEST(UsableCores, AreThoseOfTheThreadsAffinity) {
    cpu_set_t allowed;
    ASSERT_EQ(sched_getaffinity(0, sizeof allowed, &allowed), 0);
    EXPECT_LE(usableCores(), CPU_COUNT(&allowed));
    if (CPU_COUNT(&allowed) < 2) GTEST_SKIP() << "only one core to run on";
    cpu_set_t one;
    CPU_ZERO(&one);
    // Picks the lowest allowed core. The loop ends because at least two are allowed.
    for (int core = 0; CPU_COUNT(&one) == 0; ++core) {
        if (CPU_ISSET(core, &allowed)) CPU_SET(core, &one);
    }
    ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
    // An EXPECT, not an ASSERT, so that the affinity is restored below even on failure. The count
    // must follow the mask of the moment, though it was already asked for above.
    EXPECT_EQ(usableCores(), 1);
    sched_setaffinity(0, sizeof allowed, &allowed);
}

}  // namespace
}  // namespace gullywump
