/*
 * Shows a picture from the stage's store as a node, handing it to the renderer with the transform
 * and alpha that the brush has gathered on its way down the tree.
 */
#include "engine/display/image.h"

#include "engine/display/renderer.h"
#include "engine/display/stage.h"

namespace gullywump {

// The size is settled here: a picture set later is stretched to it, whatever its natural size.
Image::Image(Group& parent, std::string_view file, std::optional<Size> size)
    : Node(parent), picture_(&stage().pictures.get(file)),
      size_(size.value_or(picture_->naturalSize)) {}

void Image::draw(const Brush& brush) const {
    brush.renderer.drawPicture(*picture_, size_, brush.toPixels, brush.alpha);
}

Image& newImage(Group& parent, std::string_view file, const ImageLayout& layout) {
    auto& image = make<Image>(parent, file, layout.size);
    image.setPosition(layout.at);
    image.setAlpha(layout.alpha);
    return image;
}

}  // namespace gullywump
