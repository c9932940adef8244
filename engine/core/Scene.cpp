/*
 * Sizes scenes and layers to the director's visible area and keeps them in step when it changes.
 * The overrides settle their own size before calling the Node base, which passes the change on to
 * the children. A colour layer draws itself as a single quad without a texture.
 */
#include "engine/core/Scene.h"

#include "engine/core/Director.h"
#include "engine/render/RenderQueue.h"

namespace engine {

Scene* Scene::create() {
    return createAndInit<Scene>();
}

bool Scene::init() {
    setContentSize(Director::getInstance()->getVisibleSize());
    return true;
}

void Scene::onVisibleSizeChanged(const Size& visible) {
    setContentSize(visible);
    Node::onVisibleSizeChanged(visible);
}

Layer* Layer::create() {
    return createAndInit<Layer>();
}

bool Layer::init() {
    visibleSize_ = Director::getInstance()->getVisibleSize();
    setContentSize(visibleSize_);
    return true;
}

void Layer::onVisibleSizeChanged(const Size& visible) {
    // Compares with the previous visible size, so visibleSize_ must be updated only afterwards:
    // when 960 × 640 becomes 1136 × 640, a 960 × 640 layer follows and a 200 × 100 one stays.
    if (getContentSize() == visibleSize_)
        setContentSize(visible);
    visibleSize_ = visible;
    Node::onVisibleSizeChanged(visible);
}

LayerColor* LayerColor::create(Color4B color) {
    Size visible = Director::getInstance()->getVisibleSize();
    return create(color, visible.width, visible.height);
}

LayerColor* LayerColor::create(Color4B color, float width, float height) {
    return createAndInit<LayerColor>(color, width, height);
}

bool LayerColor::init(Color4B color, float width, float height) {
    if (!Layer::init())
        return false;
    // Replaces the full size Layer::init has just set.
    setContentSize({width, height});
    setColor({color.r, color.g, color.b});
    setOpacity(color.a);
    return true;
}

void LayerColor::draw(RenderQueue& queue, const AffineTransform& nodeToWorld, std::uint8_t opacity,
                      Color3B color) {
    if (opacity == 0)
        return;
    queue.addQuad(nodeToWorld, Rect{{0, 0}, getContentSize()}, nullptr, Rect{},
                  {color.r, color.g, color.b, opacity}, BlendMode::Normal, false);
}

}  // namespace engine
