#pragma once

#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture2D.h"

namespace engine {

/// A named piece of a texture. When the picture was trimmed when packing, `originalSize`
/// is its untrimmed size and `offset` moves the kept part from the centre of that size. An
/// `originalSize` smaller than the kept part is a picture that overhangs its frame's box.
class SpriteFrame : public Ref {
public:
    /// A frame of the whole `rect` (texture pixels, origin top-left) of a texture.
    static SpriteFrame* create(Texture2D* texture, const Rect& rect);
    /// A trimmed frame: `rect` of the texture, drawn at `offset` inside `originalSize`.
    static SpriteFrame* create(Texture2D* texture, const Rect& rect, Vec2 offset, Size originalSize);

    Texture2D* getTexture() const { return texture_.get(); }
    /// The piece of the texture, in pixels from its top-left corner.
    const Rect& getRect() const { return rect_; }
    /// Offset of the kept part from the centre of the original size (y up).
    Vec2 getOffset() const { return offset_; }
    /// The picture's size before trimming; the sprite's content size.
    Size getOriginalSize() const { return originalSize_; }

private:
    SpriteFrame() = default;

    RefPtr<Texture2D> texture_;
    Rect rect_;
    Vec2 offset_;
    Size originalSize_;
};

}  // namespace engine
