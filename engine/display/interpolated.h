#pragma once

#include "engine/clock/time.h"

namespace gullywump {

/// A moment between the last two game frames, at which the display is drawn.
struct Moment {
    Frames frame;
    float blend = 1;  ///< 0 is the frame before `frame`, 1 is `frame` itself.
};

/// A value that remembers what it was a frame ago, so that it can be drawn in between.
/// One that stands still costs nothing. `T` needs a `lerp`.
template <class T>
class Interpolated {
public:
    explicit Interpolated(Frames now) : born_(now), changed_(now) {}

    const T& value() const { return value_; }

    T& change(Frames now) {
        if (changed_ != now) {
            before_ = value_;
            changed_ = now;
        }
        return value_;
    }

    T at(Moment moment) const {
        const bool isMoving = changed_ == moment.frame && born_ != moment.frame;
        return isMoving ? lerp(before_, value_, moment.blend) : value_;
    }

private:
    T value_{};
    T before_{};
    Frames born_;
    Frames changed_;
};

}  // namespace gullywump
