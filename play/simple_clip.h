#pragma once

#include "engine/display/image.h"

namespace gullywump {

/// Pictures of one size, shown in turn for a few frames each while the clip is started.
class Clip : public Group {
public:
    Clip(Group& parent, std::span<const std::string_view> files, Size size, int ticksPerPicture);

    void start();
    void stop() { step_.cancel(); }

private:
    void enterFrame();

    int ticksPerPicture_;
    int ticks_ = 0;
    std::size_t shown_ = 0;
    Ticket step_;
};

/// Not yet started. There must be at least one file.
Clip& newClip(Group& parent, std::span<const std::string_view> files, Size size,
              int ticksPerPicture);

}  // namespace gullywump
