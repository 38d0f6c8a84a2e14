#pragma once

namespace gullywump {

/// A number on its way to a target in ever longer strides: 1, 3, 6, 10 and so on. It may overshoot
/// for one step before it settles.
struct CountUp {
    int shown = 0;
    int target = 0;
    int increment = 1;

    /// False once it has settled on the target.
    bool step() {
        if (shown < target) {
            shown += increment++;
            return true;
        }
        shown = target;
        increment = 1;
        return false;
    }
};

}  // namespace gullywump
