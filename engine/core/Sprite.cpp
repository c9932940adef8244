/*
 * Builds sprites from a file, a texture or a frame, and turns the current frame into one textured
 * quad. The file and texture forms of init narrow down to the frame form, so even a whole texture
 * is held as a SpriteFrame. setSpriteFrame keeps the frame and the content size in step, and draw
 * reads the frame each time it runs.
 */
#include "engine/core/Sprite.h"

#include <utility>

#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/render/RenderQueue.h"

namespace engine {
Sprite::Sprite() {
    setAnchorPoint({0.5f, 0.5f});
}

Sprite* Sprite::create() {
    return createAndInit<Sprite>();
}

Sprite* Sprite::create(const std::string& filename) {
    return createAndInit<Sprite>(filename);
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    return createAndInit<Sprite>(texture);
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return createAndInit<Sprite>(frame);
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->findSpriteFrame(name);
    // An unknown name gives nullptr before any sprite is made.
    return frame ? createWithSpriteFrame(frame) : nullptr;
}

Sprite* Sprite::createWithSpriteFrameNameOrEmpty(const std::string& name) {
    Sprite* sprite = createWithSpriteFrameName(name);
    return sprite ? sprite : create();
}

bool Sprite::init() {
    return Node::init();
}

bool Sprite::init(const std::string& filename) {
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    return texture && init(texture);
}

bool Sprite::init(Texture2D* texture) {
    if (!texture)
        return false;
    return init(SpriteFrame::create(texture, {{0, 0}, texture->getContentSize()}));
}

bool Sprite::init(SpriteFrame* frame) {
    if (!frame || !Node::init())
        return false;
    setSpriteFrame(frame);
    return true;
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame)
        return;
    frame_ = frame;
    // The untrimmed size, so trimming a frame's picture does not change the node's box or move its
    // anchor.
    setContentSize(frame->getOriginalSize());
}

void Sprite::setSpriteFrame(const std::string& name) {
    if (SpriteFrame* frame = SpriteFrameCache::getInstance()->findSpriteFrame(name))
        setSpriteFrame(frame);
}

void Sprite::draw(RenderQueue& queue, const AffineTransform& nodeToWorld, std::uint8_t opacity,
                  Color3B color) {
    if (!frame_ || opacity == 0)
        return;
    const Texture2D* texture = frame_->getTexture();
    const Rect& rect = frame_->getRect();
    const Size original = frame_->getOriginalSize();
    const Vec2 offset = frame_->getOffset();

    // The kept part of a trimmed picture sits at its offset from the centre of the original.
    Rect local{(original.width - rect.size.width) / 2 + offset.x,
               (original.height - rect.size.height) / 2 + offset.y, rect.size.width, rect.size.height};
    // Texture coordinates are fractions of the pixel size: a rect from x 64 to 96 on a texture 256
    // pixels wide gives u 0.25 to 0.375.
    const float w = static_cast<float>(texture->getPixelsWide());
    const float h = static_cast<float>(texture->getPixelsHigh());
    float u0 = rect.getMinX() / w, u1 = rect.getMaxX() / w;
    float v0 = rect.getMinY() / h, v1 = rect.getMaxY() / h;
    // Swapping the ends makes the width passed to addQuad negative, in that example 0.375 with
    // width -0.125, so the picture runs backwards while the quad stays in place.
    if (flippedX_)
        std::swap(u0, u1);
    if (flippedY_)
        std::swap(v0, v1);
    queue.addQuad(nodeToWorld, local, texture, Rect{u0, v0, u1 - u0, v1 - v0},
                  {color.r, color.g, color.b, opacity}, blend_, greyed_);
}

}  // namespace engine
