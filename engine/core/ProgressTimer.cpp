/*
 * Draws a chosen share of a sprite's picture as a triangle fan. The setters only store clamped
 * values; each draw rebuilds the outline from them in picture fractions with y up, then maps every
 * outline point to a position and a texture coordinate. The first outline point becomes the hub of
 * the fan, so the outline builders must add their points in order around the shape.
 */
#include "engine/core/ProgressTimer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace engine {
namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;

/// The clockwise angle from straight up of the direction from `from` to `to`, in [0, 2π).
float clockwiseAngle(Vec2 from, Vec2 to) {
    // Passing x before y measures from straight up and clockwise: from (0.5, 0.5) to (1, 0) gives
    // atan2(0.5, -0.5), or 135°. Directions to the left come out negative and are lifted by a full
    // turn.
    float angle = std::atan2(to.x - from.x, to.y - from.y);
    return angle < 0 ? angle + kTwoPi : angle;
}

/// Where the ray from `origin` (inside the unit square) at a clockwise angle leaves the square.
Vec2 exitPoint(Vec2 origin, float angle) {
    const Vec2 direction{std::sin(angle), std::cos(angle)};
    auto distanceAlong = [](float start, float step) {
        if (step > 0)
            return (1 - start) / step;
        if (step < 0)
            return -start / step;
        // An axis the ray does not move along never reaches an edge; infinity lets the other axis
        // win the min below.
        return std::numeric_limits<float>::infinity();
    };
    const float t = std::min(distanceAlong(origin.x, direction.x), distanceAlong(origin.y, direction.y));
    // Rounding can push the point slightly past an edge, which would sample outside the picture's
    // rectangle.
    return {std::clamp(origin.x + direction.x * t, 0.0f, 1.0f),
            std::clamp(origin.y + direction.y * t, 0.0f, 1.0f)};
}

// The product is computed as int, so it cannot overflow, and 255 leaves the other factor
// unchanged.
std::uint8_t multiply(std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>(a * b / 255);
}

}  // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    return createAndInit<ProgressTimer>(sprite);
}

bool ProgressTimer::init(Sprite* sprite) {
    if (!sprite || !Node::init())
        return false;
    setAnchorPoint({0.5f, 0.5f});
    setSprite(sprite);
    return true;
}

void ProgressTimer::setPercentage(float percentage) {
    percentage_ = std::clamp(percentage, 0.0f, 100.0f);
}

void ProgressTimer::setMidpoint(Vec2 midpoint) {
    midpoint_ = {std::clamp(midpoint.x, 0.0f, 1.0f), std::clamp(midpoint.y, 0.0f, 1.0f)};
}

void ProgressTimer::setBarChangeRate(Vec2 rate) {
    barChangeRate_ = {std::clamp(rate.x, 0.0f, 1.0f), std::clamp(rate.y, 0.0f, 1.0f)};
}

void ProgressTimer::setSprite(Sprite* sprite) {
    if (!sprite)
        return;
    // The sprite is not added as a child, so this reference is what the timer keeps it alive with.
    sprite_ = sprite;
    setContentSize(sprite->getContentSize());
}

void ProgressTimer::buildRadialOutline(Vec2 midpoint) {
    // At 25 % around the centre the sweep is 90°, and the outline becomes (0.5, 0.5), (0.5, 1),
    // (1, 1), (1, 0.5).
    const float sweep = percentage_ / 100 * kTwoPi;
    outline_.push_back(midpoint);
    outline_.push_back(exitPoint(midpoint, 0));
    // The corners the hand passes, in the order it passes them.
    std::array<std::pair<float, Vec2>, 4> corners;
    const Vec2 points[4] = {{1, 1}, {1, 0}, {0, 0}, {0, 1}};
    for (int i = 0; i < 4; ++i)
        corners[i] = {clockwiseAngle(midpoint, points[i]), points[i]};
    // Inside the square the corners are already in sweep order, but a midpoint on the left edge
    // sees (0, 1) at angle 0, which must come first.
    std::sort(corners.begin(), corners.end(), [](const auto& l, const auto& r) { return l.first < r.first; });
    for (const auto& [angle, corner] : corners) {
        // A corner at angle 0 lies straight above the midpoint, where the first exit point already
        // is.
        if (angle > 0 && angle < sweep)
            outline_.push_back(corner);
    }
    outline_.push_back(exitPoint(midpoint, sweep));
}

void ProgressTimer::buildBarOutline(Vec2 midpoint) {
    const float done = percentage_ / 100;
    // Along each axis the shown share grows with the rate, from the midpoint outwards.
    const Vec2 shown{1 - barChangeRate_.x * (1 - done), 1 - barChangeRate_.y * (1 - done)};
    const Vec2 low{midpoint.x * (1 - shown.x), midpoint.y * (1 - shown.y)};
    const Vec2 high = low + Vec2{shown.x, shown.y};
    outline_.insert(outline_.end(), {low, {high.x, low.y}, high, {low.x, high.y}});
}

void ProgressTimer::buildOutline() {
    outline_.clear();
    // A bar whose rate is 0 on both axes would otherwise show whole at 0 %.
    if (percentage_ <= 0)
        return;
    if (type_ == Type::Bar) {
        buildBarOutline(reverse_ ? Vec2{1 - midpoint_.x, 1 - midpoint_.y} : midpoint_);
        return;
    }
    // A full turn would end where it began, so the whole square is used; mirroring would not
    // change it.
    if (percentage_ >= 100) {
        outline_.insert(outline_.end(), {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
        return;
    }
    // Counter-clockwise is the clockwise sweep of the mirrored picture, mirrored back.
    buildRadialOutline(reverse_ ? Vec2{1 - midpoint_.x, midpoint_.y} : midpoint_);
    // The midpoint was mirrored on the way in, so this also brings the hub back: 0.3 becomes 0.7,
    // then 0.3 again.
    if (reverse_) {
        for (Vec2& point : outline_)
            point.x = 1 - point.x;
    }
}

void ProgressTimer::draw(RenderQueue& queue, const AffineTransform& nodeToWorld, std::uint8_t opacity,
                         Color3B color) {
    SpriteFrame* frame = sprite_ ? sprite_->getSpriteFrame() : nullptr;
    if (!frame || opacity == 0)
        return;
    buildOutline();
    if (outline_.size() < 3)
        return;

    // The picture's placement and texture rectangle, as the sprite draws it.
    const Texture2D* texture = frame->getTexture();
    const Rect& rect = frame->getRect();
    const Size original = frame->getOriginalSize();
    const Vec2 offset = frame->getOffset();
    // The frame's rectangle is centred in the original size and then shifted: 60 wide in 100 with
    // offset 5 starts at x = 25.
    const Rect local{(original.width - rect.size.width) / 2 + offset.x,
                     (original.height - rect.size.height) / 2 + offset.y, rect.size.width, rect.size.height};
    const float w = static_cast<float>(texture->getPixelsWide());
    const float h = static_cast<float>(texture->getPixelsHigh());
    float u0 = rect.getMinX() / w, u1 = rect.getMaxX() / w;
    float vTop = rect.getMinY() / h, vBottom = rect.getMaxY() / h;
    // Flips swap only texture coordinates, so the picture mirrors while the sweep or bar keeps its
    // direction.
    if (sprite_->isFlippedX())
        std::swap(u0, u1);
    if (sprite_->isFlippedY())
        std::swap(vTop, vBottom);

    const Color3B tint = sprite_->getColor();
    const Color4B vertexColor{multiply(color.r, tint.r), multiply(color.g, tint.g), multiply(color.b, tint.b),
                              multiply(opacity, sprite_->getOpacity())};
    vertices_.clear();
    for (Vec2 point : outline_) {
        const Vec2 position{local.getMinX() + point.x * local.size.width,
                            local.getMinY() + point.y * local.size.height};
        const Vec2 texCoord{u0 + point.x * (u1 - u0), vBottom + point.y * (vTop - vBottom)};
        vertices_.push_back({nodeToWorld.apply(position), texCoord, vertexColor});
    }
    indices_.clear();
    // Five outline points give the triangles (0, 1, 2), (0, 2, 3) and (0, 3, 4).
    for (std::uint32_t i = 1; i + 1 < outline_.size(); ++i)
        indices_.insert(indices_.end(), {0, i, i + 1});
    queue.addTriangles(vertices_, indices_, texture, sprite_->getBlendMode(), sprite_->isGreyed());
}

}  // namespace engine
