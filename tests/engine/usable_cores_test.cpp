#include "engine/core/usable_cores.h"

#include <gmock/gmock.h>
#include <sched.h>

#include "tools/playtest/temporary_folder.h"

namespace gullywump {
namespace {

TEST(UsableCores, AQuotaPaysForItsWholeCoresRoundedUp) {
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"400000 100000\n", 4},         {"150000 100000", 2},       {"20000 100000\n", 1},
        {"max 100000\n", std::nullopt}, {"", std::nullopt},         {"400000", std::nullopt},
        {"0 100000", std::nullopt},     {"400000 0", std::nullopt}, {"4e5 100000", std::nullopt},
    };
    for (const auto& [cpuMax, cores] : cases) EXPECT_EQ(coresOfQuota(cpuMax), cores) << cpuMax;
}

TEST(UsableCores, TheTightestQuotaOnTheWayToTheRootHolds) {
    const TemporaryFolder mount;
    const auto quota = [&](const Path& group, std::string_view cpuMax) {
        create_directories(mount.path() / group);
        ASSERT_TRUE(replaceFile(mount.path() / group / "cpu.max", cpuMax));
    };
    quota("", "max 100000\n");
    quota("game", "300000 100000\n");
    quota("game/inner", "800000 100000\n");
    quota("free", "max 100000\n");
    create_directories(mount.path() / "free/bare");
    EXPECT_EQ(quotaCores(mount.path(), "0::/game/inner\n"), 3);
    EXPECT_EQ(quotaCores(mount.path(), "0::/game\n"), 3);
    EXPECT_EQ(quotaCores(mount.path(), "0::/free/bare\n"), std::nullopt);
    EXPECT_EQ(quotaCores(mount.path(), "0::/\n"), std::nullopt);
    // Only the unified hierarchy's line counts.
    EXPECT_EQ(quotaCores(mount.path(), "4:cpu:/game\n0::/free\n"), std::nullopt);
    EXPECT_EQ(quotaCores(mount.path(), "4:cpu:/free\n0::/game/inner"), 3);
    quota("", "200000 100000\n");
    EXPECT_EQ(quotaCores(mount.path(), "0::/game/inner\n"), 2);
}

TEST(UsableCores, AreThoseOfTheThreadsAffinity) {
    cpu_set_t allowed;
    ASSERT_EQ(sched_getaffinity(0, sizeof allowed, &allowed), 0);
    EXPECT_LE(usableCores(), CPU_COUNT(&allowed));
    if (CPU_COUNT(&allowed) < 2) GTEST_SKIP() << "only one core to run on";
    cpu_set_t one;
    CPU_ZERO(&one);
    for (int core = 0; CPU_COUNT(&one) == 0; ++core) {
        if (CPU_ISSET(core, &allowed)) CPU_SET(core, &one);
    }
    ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
    EXPECT_EQ(usableCores(), 1);
    sched_setaffinity(0, sizeof allowed, &allowed);
}

}  // namespace
}  // namespace gullywump
