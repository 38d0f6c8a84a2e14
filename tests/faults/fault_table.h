#pragma once

#include <map>
#include <string>
#include <vector>

namespace gullywump {

/// What is done to the one file call that is struck, or to the run once it has done.
enum class Fault {
    eio,
    enospc,
    shortWrite,
    eioOnward,  ///< That call and every later one fail, as on a disk that has gone.
    exitBefore,
    exitAfter,
    cutBefore,
    cutAfter,
    cutAtEnd,
};
constexpr Fault everyFault[] = {Fault::eio,       Fault::enospc,     Fault::shortWrite,
                                Fault::eioOnward, Fault::exitBefore, Fault::exitAfter,
                                Fault::cutBefore, Fault::cutAfter,   Fault::cutAtEnd};

/// One run of a scene with one call struck, and what a fresh launch found missing after it.
struct FaultRun {
    long call = 0;  ///< From 1; 0 for a run that strikes no call.
    std::string callName;
    std::string file;
    Fault fault = Fault::eio;
    /// What the game said that it kept, in the driver's words.
    std::vector<std::string> claims;
    std::vector<std::string> losses;
};

/// Every run of a scene: each call that it makes, struck by each fault that the call can meet.
struct SceneTable {
    std::string scene;
    /// The calls of the run that strikes nothing, as "NAME FILE".
    std::vector<std::string> calls;
    /// That run, first, then the others.
    std::vector<FaultRun> runs;
};

/// The scenes: a win's save, the repair of a damaged store, a post and a side file's replacement.
const std::vector<std::string>& faultScenes();

/// The calls of a run that strikes nothing, each as "NAME FILE".
std::vector<std::string> callsOf(const std::string& scene);

/// Runs the scene once with the call struck, and answers what each file in its folder holds.
std::map<std::string, std::string> folderAfter(const std::string& scene, long call, Fault fault);

/// Runs the scene under the fault layer, so many children at a time.
SceneTable runFaultTable(const std::string& scene, int jobs);

const char* nameOf(Fault fault);

/// Whether any run that the fault struck lost something.
bool loses(const SceneTable& table, Fault fault);

/// The figures, fault by fault, then each loss with the call that caused it.
std::string printed(const SceneTable& table);

}  // namespace gullywump
