#pragma once

#include "engine/display/node.h"
#include "engine/display/pictures.h"

namespace gullywump {

/// A picture, centred on the node's position.
class Image : public Node {
public:
    /// Without a size, the picture is shown at its natural one.
    Image(Group& parent, std::string_view file, std::optional<Size> size = {});

    const Picture& picture() const { return *picture_; }
    void setPicture(const Picture& picture) { picture_ = &picture; }

protected:
    Box localBounds() const override { return Box::around({}, size_); }
    void draw(const Brush& brush) const override;

private:
    const Picture* picture_;
    Size size_;
};

struct ImageLayout {
    Vec2 at;
    std::optional<Size> size;
    float alpha = 1;
};

Image& newImage(Group& parent, std::string_view file, const ImageLayout& layout = {});

}  // namespace gullywump
