// Prints the fault table of the scenes named, or of all: `fault-table [SCENE...]`. FAULT_JOBS
// children run at a time (4 unless it says otherwise). It fails if any run lost anything.

#include <cstdlib>
#include <iostream>

#include "tests/faults/fault_table.h"

int main(int argc, char** argv) {
    using namespace gullywump;
    std::vector<std::string> scenes(argv + 1, argv + argc);
    if (scenes.empty()) scenes = faultScenes();
    const char* jobs = std::getenv("FAULT_JOBS");
    bool hasLost = false;
    for (const std::string& scene : scenes) {
        const SceneTable table = runFaultTable(scene, jobs != nullptr ? std::atoi(jobs) : 4);
        std::cout << printed(table) << std::flush;
        hasLost = hasLost || !table.runs.front().losses.empty();
        for (const Fault fault : everyFault) hasLost = hasLost || loses(table, fault);
    }
    return hasLost ? 1 : 0;
}
