#pragma once

#include <string>

#include "engine/assets/SpriteFrame.h"
#include "engine/core/Node.h"
#include "engine/render/Texture2D.h"

namespace engine {

/// A node that draws a picture: a named sprite frame, a whole texture, or nothing.
/// Anchor (0.5, 0.5); its content size is the picture's (untrimmed) size.
class Sprite : public Node {
public:
    /// A sprite with no picture (it draws nothing; a container with a sprite's anchor).
    static Sprite* create();
    /// A sprite of a whole picture file, loaded through the texture cache.
    static Sprite* create(const std::string& filename);
    /// A sprite of a whole texture.
    static Sprite* createWithTexture(Texture2D* texture);
    /// A sprite of a frame.
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    /// A sprite of a registered frame; logs "Invalid spriteFrameName: NAME" and yields
    /// nothing when no sheet has it.
    static Sprite* createWithSpriteFrameName(const std::string& name);
    /// A sprite of a registered frame, or an empty sprite (the missing frame logged as
    /// above), for a part that must stay in the tree, placed and found, without its picture.
    static Sprite* createWithSpriteFrameNameOrEmpty(const std::string& name);

    bool init() override;
    bool init(const std::string& filename);
    bool init(Texture2D* texture);
    bool init(SpriteFrame* frame);

    /// Shows another frame (the content size follows it).
    void setSpriteFrame(SpriteFrame* frame);
    /// Shows another registered frame; logs and keeps the current one when it is unknown.
    void setSpriteFrame(const std::string& name);
    SpriteFrame* getSpriteFrame() const { return frame_.get(); }
    Texture2D* getTexture() const { return frame_ ? frame_->getTexture() : nullptr; }

    /// Normal or additive blending (highlights).
    void setBlendMode(BlendMode mode) { blend_ = mode; }
    BlendMode getBlendMode() const { return blend_; }
    /// Draws the picture desaturated (grey luminance, alpha kept).
    void setGreyed(bool greyed) { greyed_ = greyed; }
    bool isGreyed() const { return greyed_; }
    /// Mirrors the picture left to right.
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    bool isFlippedX() const { return flippedX_; }
    /// Mirrors the picture top to bottom.
    void setFlippedY(bool flipped) { flippedY_ = flipped; }
    bool isFlippedY() const { return flippedY_; }

    void draw(RenderQueue& queue, const AffineTransform& nodeToWorld, std::uint8_t opacity,
              Color3B color) override;

    Sprite();

private:
    RefPtr<SpriteFrame> frame_;
    BlendMode blend_ = BlendMode::Normal;
    bool greyed_ = false;
    bool flippedX_ = false;
    bool flippedY_ = false;
};

}  // namespace engine
