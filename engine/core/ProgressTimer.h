#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Sprite.h"
#include "engine/render/RenderQueue.h"

namespace engine {

/// Shows part of a sprite's picture as progress: a radial sweep clockwise from 12 o'clock
/// (a clock hand), or a bar that grows along x, y or both. The sprite lends its picture,
/// colour, opacity, blending and greying; its own transform is not used. Anchor (0.5, 0.5),
/// content size the sprite's.
class ProgressTimer : public Node {
public:
    enum class Type {
        Radial,  ///< a pie sweeping around the midpoint
        Bar,     ///< a rectangle growing from the midpoint along the bar change rate
    };

    /// A radial timer at 0 % showing `sprite`'s picture; nothing when the sprite is null.
    static ProgressTimer* create(Sprite* sprite);
    using Node::init;
    bool init(Sprite* sprite);

    /// Sets how much shows, 0 … 100 (clamped).
    void setPercentage(float percentage);
    float getPercentage() const { return percentage_; }
    /// Radial or bar.
    void setType(Type type) { type_ = type; }
    Type getType() const { return type_; }
    /// Radial: sweep counter-clockwise. Bar: grow from the opposite side of the midpoint.
    void setReverseDirection(bool reverse) { reverse_ = reverse; }
    bool isReverseDirection() const { return reverse_; }
    /// Radial: the centre of the sweep; bar: where the bar grows from. Fractions of the
    /// picture (0 … 1, y up), clamped.
    void setMidpoint(Vec2 midpoint);
    Vec2 getMidpoint() const { return midpoint_; }
    /// Bar: how much each axis grows with the percentage; (1, 0) is a horizontal bar,
    /// (0, 1) a vertical one. Components clamped to 0 … 1.
    void setBarChangeRate(Vec2 rate);
    Vec2 getBarChangeRate() const { return barChangeRate_; }
    /// Shows another sprite's picture.
    void setSprite(Sprite* sprite);
    Sprite* getSprite() const { return sprite_.get(); }

    void draw(RenderQueue& queue, const AffineTransform& nodeToWorld, std::uint8_t opacity,
              Color3B color) override;

private:
    /// The shown part in picture fractions (0 … 1, y up), as a fan around its first point.
    void buildOutline();
    void buildRadialOutline(Vec2 midpoint);
    void buildBarOutline(Vec2 midpoint);

    RefPtr<Sprite> sprite_;
    Type type_ = Type::Radial;
    float percentage_ = 0;
    bool reverse_ = false;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 barChangeRate_{1, 1};

    std::vector<Vec2> outline_;  // reused every frame
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace engine
