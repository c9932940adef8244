/*
 * Draws a panel's fill as a single quad without a texture, and nothing while no colour is set.
 */
#include "engine/ui/Panel.h"

#include "engine/render/RenderQueue.h"

namespace engine {

Panel* Panel::create() {
    return createAndInit<Panel>();
}

void Panel::setBackgroundColor(Color3B color) {
    fill_ = color;
    filled_ = true;
}

void Panel::draw(RenderQueue& queue, const AffineTransform& nodeToWorld, std::uint8_t opacity,
                 Color3B color) {
    const Size size = getContentSize();
    if (!filled_ || opacity == 0 || size.width <= 0 || size.height <= 0)
        return;
    // Multiplies the channels as ints, so nothing overflows before the division: 200 under 128
    // gives 25600 / 255 = 100, and 255 leaves a channel unchanged.
    const Color4B tint{static_cast<std::uint8_t>(fill_.r * color.r / 255),
                       static_cast<std::uint8_t>(fill_.g * color.g / 255),
                       static_cast<std::uint8_t>(fill_.b * color.b / 255), opacity};
    queue.addQuad(nodeToWorld, Rect({0, 0}, size), nullptr, Rect(0, 0, 1, 1), tint, BlendMode::Normal, false);
}

}  // namespace engine
