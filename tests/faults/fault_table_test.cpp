/*
 * Strikes chosen calls of two scenes to check what a cut or an exit leaves in the folder, then
 * runs the full fault table of each scene and expects no loss. Call numbers are found in a run
 * that strikes nothing and used in later ones, so a scene must make its calls in the same order
 * each time.
 */
#include <algorithm>

#include "tests/faults/fault_table.h"
#include "tests/faults/scenes.h"

namespace gullywump {
namespace {

using testing::ElementsAre;
using testing::Pair;

/// The number of the first call of the scene's run that is named so, after the one given.
long firstCall(const std::vector<std::string>& calls, const std::string& named, long after = 0) {
    // Calls count from 1 but the vector from 0, so `after` is already the index of the call that
    // follows it.
    for (auto call = static_cast<std::size_t>(after); call < calls.size(); ++call)
        if (calls[call] == named) return static_cast<long>(call) + 1;
    ADD_FAILURE() << "no call " << named;
    return 0;
}

// The table is only as true as the layer's model of a disk.
TEST(FaultLayer, ACutKeepsANameOnlyOnceItsFolderIsSyncedAndContentOnlyOnceItsFileIs) {
    const std::vector<std::string> replacing = callsOf("replace");
    const long rename = firstCall(replacing, "rename crossRate.txt.new-*");
    const long folderSync = firstCall(replacing, "fsync saves", rename);
    // The folder is not yet synced, so the cut undoes the rename and "1" comes back.
    EXPECT_THAT(folderAfter("replace", rename, Fault::cutAfter),
                ElementsAre(Pair(sideFileName, "1")));
    // An exit alone loses nothing that was written, so the renamed "2" stays.
    EXPECT_THAT(folderAfter("replace", rename, Fault::exitAfter),
                ElementsAre(Pair(sideFileName, replacements[0])));
    EXPECT_THAT(folderAfter("replace", folderSync, Fault::cutAfter),
                ElementsAre(Pair(sideFileName, replacements[0])));

    const long append = firstCall(callsOf("post"), "write outbox.txt");
    // The earlier post was there before the process began, so it counts as synced; the append does
    // not.
    EXPECT_THAT(folderAfter("post", append, Fault::cutAfter),
                ElementsAre(Pair("outbox.txt", outboxEntry("earlier post"))));
    EXPECT_THAT(
        folderAfter("post", append, Fault::exitAfter),
        ElementsAre(Pair("outbox.txt", outboxEntry("earlier post") + outboxEntry(posts[0]))));
}

struct FaultTable : testing::TestWithParam<std::string> {};

TEST_P(FaultTable, AFreshLaunchHoldsEveryClaimAndEveryEarlierOneAfterEachFault) {
    const SceneTable table = runFaultTable(GetParam(), 4);
    std::cout << printed(table);
    // With few calls or no claims, a table without losses would prove nothing.
    ASSERT_GT(table.calls.size(), 4U) << "the layer sees too few calls";
    ASSERT_THAT(table.runs.front().claims, testing::Not(testing::IsEmpty()));
    EXPECT_THAT(table.runs.front().losses, testing::IsEmpty());
    for (const Fault fault : everyFault)
        EXPECT_FALSE(loses(table, fault)) << GetParam() << ' ' << nameOf(fault) << " loses";
}

INSTANTIATE_TEST_SUITE_P(Slow, FaultTable, testing::ValuesIn(faultScenes()), [](const auto& scene) {
    std::string name = scene.param;
    std::ranges::replace(name, '-', '_');  // As a test's name may be.
    return name;
});

}  // namespace
}  // namespace gullywump
