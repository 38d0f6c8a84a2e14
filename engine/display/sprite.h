#pragma once

#include <string>
#include <vector>

#include "engine/display/image.h"

namespace gullywump {

/// An image that flips through a list of pictures of one size.
class Sprite : public Image {
public:
    Sprite(Group& parent, const std::vector<std::string>& files);

    /// Shows the pictures `first` to `last`, counted from 0, one a frame and `times` over, and then
    /// stays on the last.
    void play(std::size_t first, std::size_t last, std::size_t times);

    /// These stop any play, and wrap at the ends.
    void nextFrame() { stepBy(1); }
    void previousFrame() { stepBy(frames_.size() - 1); }

private:
    void stepBy(std::size_t frames);
    void show(std::size_t frame);

    std::vector<const Picture*> frames_;
    std::size_t current_ = 0;
    Ticket playing_;
};

}  // namespace gullywump
