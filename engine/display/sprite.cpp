/*
 * Flips an image through pictures looked up once at construction; playing and stepping both cancel
 * the running repeat first, so that only one of them moves the frame.
 */
#include "engine/display/sprite.h"

#include "engine/display/stage.h"

namespace gullywump {

Sprite::Sprite(Group& parent, const std::vector<std::string>& files) : Image(parent, files.at(0)) {
    for (const std::string& file : files) frames_.push_back(&stage().pictures.get(file));
}

void Sprite::play(std::size_t first, std::size_t last, std::size_t times) {
    playing_.cancel();
    show(first);
    const std::size_t count = last - first + 1;
    playing_ = clock().repeat(Clock::Round::transitions, *this,
                              [=, this, shown = std::size_t{0}]() mutable {
                                  // After play(2, 4, 2), frame 2 shows at once, five rounds show
                                  // 3, 4, 2, 3, 4, and the sixth ends it.
                                  if (++shown >= count * times) return false;
                                  show(first + shown % count);
                                  return true;
                              });
}

void Sprite::stepBy(std::size_t frames) {
    playing_.cancel();
    // Stepping back adds size - 1, as the index is unsigned: of 5 frames, 0 goes to 4.
    show((current_ + frames) % frames_.size());
}

void Sprite::show(std::size_t frame) {
    current_ = frame;
    setPicture(*frames_.at(frame));
}

}  // namespace gullywump
