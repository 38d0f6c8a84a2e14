#pragma once

#include <functional>
#include <map>

#include "engine/core/handle.h"

namespace gullywump {

/// What is to happen on which frame of a scene: captions, eruptions, hatchings.
class TimedScript {
public:
    /// A frame holds one entry, and a later one replaces the earlier. Levels are balanced round
    /// that: some volcanoes are silenced by their neighbours.
    void set(int frame, Owner owner, std::function<void()> go) {
        entries_[frame] = {std::move(owner), std::move(go)};
    }

    void run(int frame) {
        const auto entry = entries_.extract(frame);
        if (entry && entry.mapped().owner) entry.mapped().go();
    }

private:
    struct Entry {
        Owner owner;
        std::function<void()> go;
    };

    std::map<int, Entry> entries_;
};

}  // namespace gullywump
