#pragma once

#include "engine/core/Node.h"

namespace engine {

/// The root of what the director shows; it spans the visible area, also when it changes.
class Scene : public Node {
public:
    static Scene* create();
    bool init() override;
    void onVisibleSizeChanged(const Size& visible) override;
};

/// A full-screen node that scenes and popups are built on: it spans the visible area, and
/// while it does it follows the area's size when that changes.
class Layer : public Node {
public:
    static Layer* create();
    bool init() override;
    void onVisibleSizeChanged(const Size& visible) override;

private:
    Size visibleSize_;  // the visible area's size the layer last knew
};

/// A layer filled with one colour (popups dim the screen with black at opacity 100). One made
/// as large as the visible area follows its size; one of another size keeps it.
class LayerColor : public Layer {
public:
    /// A full-screen layer of this colour; the colour's alpha becomes the opacity.
    static LayerColor* create(Color4B color);
    /// A layer of this colour and size.
    static LayerColor* create(Color4B color, float width, float height);
    using Layer::init;
    bool init(Color4B color, float width, float height);
    void draw(RenderQueue& queue, const AffineTransform& nodeToWorld, std::uint8_t opacity,
              Color3B color) override;
};

}  // namespace engine
