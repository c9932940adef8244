/*
 * Creates autoreleased frames for a texture, refusing a null one; the shorter create passes a zero
 * offset and the rect's own size, meaning nothing was trimmed.
 */
#include "engine/assets/SpriteFrame.h"

namespace engine {

SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rect) {
    return create(texture, rect, {0, 0}, rect.size);
}

SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rect, Vec2 offset, Size originalSize) {
    if (!texture)
        return nullptr;
    auto* frame = new SpriteFrame();
    frame->texture_ = texture;
    frame->rect_ = rect;
    frame->offset_ = offset;
    frame->originalSize_ = originalSize;
    frame->autorelease();
    return frame;
}

}  // namespace engine
