/*
 * Plays a flip-book whose pictures are all children of the group from the start, with one visible
 * at a time. Stopping cancels the frame callback but keeps the place, so a later start goes on
 * from the same picture.
 */
#include "play/simple_clip.h"

namespace gullywump {

Clip::Clip(Group& parent, std::span<const std::string_view> files, Size size, int ticksPerPicture)
    : Group(parent, {}), ticksPerPicture_(ticksPerPicture) {
    for (const std::string_view file : files)
        newImage(*this, file, {.size = size}).isVisible = false;
    children().front()->isVisible = true;
}

void Clip::start() {
    if (!step_.isRunning()) step_ = clock().everyFrame(*this, [this] { enterFrame(); });
}

void Clip::enterFrame() {
    // With three ticks a picture, two calls return here and the third changes the picture.
    if (++ticks_ < ticksPerPicture_) return;
    ticks_ = 0;
    children()[shown_]->isVisible = false;
    shown_ = (shown_ + 1) % children().size();
    children()[shown_]->isVisible = true;
}

Clip& newClip(Group& parent, std::span<const std::string_view> files, Size size,
              int ticksPerPicture) {
    return make<Clip>(parent, files, size, ticksPerPicture);
}

}  // namespace gullywump
