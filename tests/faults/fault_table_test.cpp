#include <fstream>
#include <set>

#include "tests/faults/fault_table.h"

namespace gullywump {
namespace {

std::set<std::string> knownLosses() {
    std::set<std::string> rows;
    std::ifstream list(GULLYWUMP_SOURCE_FOLDER "/tests/faults/known_losses.txt");
    for (std::string row; std::getline(list, row);) {
        if (!row.empty() && row[0] != '#') rows.insert(row);
    }
    return rows;
}

struct FaultTable : testing::TestWithParam<std::string> {};

TEST_P(FaultTable, AFreshLaunchHoldsEveryClaimAndEveryEarlierOneAfterEachFault) {
    const SceneTable table = runFaultTable(GetParam(), 4);
    std::cout << printed(table);
    ASSERT_GT(table.calls.size(), 4U) << "the layer sees too few calls";
    ASSERT_THAT(table.runs.front().claims, testing::Not(testing::IsEmpty()));
    EXPECT_THAT(table.runs.front().losses, testing::IsEmpty());
    const std::set<std::string> known = knownLosses();
    for (const Fault fault : everyFault) {
        const std::string row = GetParam() + ' ' + nameOf(fault);
        if (known.contains(row)) {
            EXPECT_TRUE(loses(table, fault)) << row << " keeps all now: take it off the list";
        } else {
            EXPECT_FALSE(loses(table, fault)) << row << " loses";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Slow, FaultTable, testing::ValuesIn(faultScenes()),
                         [](const auto& scene) { return scene.param; });

}  // namespace
}  // namespace gullywump
